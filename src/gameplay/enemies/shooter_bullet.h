#pragma once

#include "gameplay/player/player_contact.h"
#include "gameplay/units/unit.h"

class ShooterEnemy;

/// Flies until a wall, a bubble, the player or a freeze ends it.
class ShooterBullet final : public Unit, public PlayerContact {
public:
    Ref<ShooterEnemy> Shooter;
    /// From the centre of the last free cell to the face of the obstacle, in world units.
    float EffectOffset = 0.5f;

    void StartMove(Cell dir);

    void Awake() override;
    void Start() override;

private:
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;
    void OnPlayerContact() override;
};
