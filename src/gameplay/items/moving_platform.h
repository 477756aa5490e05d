#pragma once

#include <vector>

#include "engine/async/task.h"
#include "gameplay/units/unit.h"

/// One cell of a rigid platform that shuttles between two obstacles and carries the player who runs into it.
/// Only the group's leader moves by itself; the other elements follow it.
class MovingPlatform final : public Unit {
public:
    bool Horizontal = false;
    /// Seconds of pause at each end of the path.
    float WaitDuration = 1;
    /// While carrying the player: the direction from the player into the platform.
    Cell PlatformDir{0, 0};
    /// The group's leader, which is its own parent.
    Ref<MovingPlatform> Parent;
    /// On the leader: the other elements.
    std::vector<Ref<MovingPlatform>> Children;
    /// The element's cell in the level data.
    Cell cell{0, 0};

    bool IsParent() const { return Parent.Get() == this; }
    void LinkToParent(MovingPlatform& parent);
    Cell GetLastMoveDir() const { return Parent->lastMoveDir(); }

    /// Whether every element, and the player it carries, has a free cell ahead. Asked of the leader.
    bool CanMove(Cell dir);
    /// Starts the leader in `dir` or against it, waiting for as long as both ways are blocked.
    Task<> TrytStartMove(Cell dir);

    /// Takes a moving player on; answers whether the meeting stops the element.
    bool HandlePlayerCollision();
    /// Stops the leader, because the player it carries has stopped.
    void PlayerMoveEnded();
    void UnPair();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool OnUnitUnitCollision(Unit& otherUnit) override;
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;

    Task<> ReverseAfterPause();
    /// Whether it had to.
    bool StopIfBlocked();
    void SyncChildPositions();
    bool TryPairWithPlayer(const MovingPlatform& element);
    void TrackPlayerPosition();

    Vec2 offsetFromParent_{0, 0};
    /// On the leader: the children, then itself.
    std::vector<Ref<MovingPlatform>> allElements_;
    /// On the leader: whether the group carries the player, and where relative to the leader.
    bool paired_ = false;
    Vec2 playerOffset_{0, 0};
};
