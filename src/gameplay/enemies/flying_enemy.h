#pragma once

#include "engine/async/task.h"
#include "gameplay/player/player_contact.h"
#include "gameplay/units/unit.h"

/// Patrols between two obstacles from the start of the level, pausing at each end.
class FlyingEnemy final : public Unit, public PlayerContact {
public:
    /// Seconds of pause at each end.
    float HoldDuration = 0.5f;
    bool Horizontal = true;
    /// The drawing, which faces right; hidden during a freeze.
    Ref<GameObject> VisRoot;

    /// Flies in `dir`, or against it when the first cell is blocked.
    void TryStartMove(Cell dir);
    void SetHorizView(bool right);
    void SwitchHorizView();

    void Start() override;
    void Update() override;

private:
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;
    void OnPlayerContact() override;

    Task<> TurnBack();

    bool killedPlayer_ = false;
    bool currViewDirIsRight_ = true;
};
