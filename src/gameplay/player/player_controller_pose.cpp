// How the player is dressed, posed and animated.

#include <array>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/trail_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tween/tweens.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/game_object_extensions.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/theme_so.h"
#include "services/audio/audio_system.h"
#include "services/audio/haptic_system.h"

namespace {

using Direction::kDown;
using Direction::kLeft;
using Direction::kRight;
using Direction::kUp;

constexpr int kChewRepeats = 3;

struct Pose {
    Cell faces;
    Cell head;
    Vec2 scale;
    float degrees;
};

// The unturned drawing faces left with its head up, and the scale mirrors it before the rotation
// turns it. For facing up with the head left, {1, -1} puts the head down, then -90 degrees brings
// left round to up and down round to left. Only pairs at right angles have an entry.
constexpr std::array<Pose, 8> kPoses{{
    {kLeft, kUp, {1, 1}, 0},
    {kLeft, kDown, {1, -1}, 0},
    {kRight, kUp, {-1, 1}, 0},
    {kRight, kDown, {-1, -1}, 0},
    {kUp, kLeft, {1, -1}, -90},
    {kUp, kRight, {1, 1}, -90},
    {kDown, kLeft, {1, 1}, 90},
    {kDown, kRight, {1, -1}, 90},
}};

const Pose& FindPose(Cell faces, Cell head) {
    for (const Pose& pose : kPoses) {
        if (pose.faces == faces && pose.head == head) return pose;
    }
    DebugX::LogError(
        fmt::format("unsupported moveDir ({}, {}) and lookDir ({}, {})", faces.x, faces.y, head.x, head.y));
    return kPoses.front();
}

}  // namespace

void PlayerController::AssignPlayerVisual(const ObjectTemplate& visual, const ObjectTemplate& trail) {
    GameObjectExtensions::ClearChildren(*RotationRoot);
    visualGO_ = visual.Instantiate({.parent = RotationRoot.Get()});
    visualGoOrigScale_ = visualGO_->localScale;
    animator_ = visualGO_->FindInChildren<Animator>();

    // Without a trail template the earlier trail stays in use, though the visual has changed.
    if (!trail) return;
    if (trailRenderer_) trailRenderer_->GetObject().Destroy();
    trailRenderer_ = trail.Instantiate({.parent = TrailRoot.Get()}).Get<TrailRenderer>();
}

void PlayerController::SetVisualRoot(Vec2 rootPos, float rootRotate, Vec2 rootScale) {
    RotationRoot->SetPosition(rootPos);
    RotationRoot->localRotation = rootRotate;
    // Multiplied rather than set, so that the mirroring of the current pose survives: {-1, 1}
    // times {2, 2} gives {-2, 2}. Repeated calls build up until ResetRotationRoot or
    // SetMoveLookDirection sets the scale afresh.
    RotationRoot->localScale *= rootScale;
}

void PlayerController::ResetRotationRoot() {
    RotationRoot->SetParent(VisRoot.Get(), Keep::LocalPose);
    RotationRoot->localPosition = {0, 0};
    RotationRoot->localRotation = 0;
    RotationRoot->localScale = {1, 1};
}

void PlayerController::SetMoveLookDirection(Cell moveDir, Cell lookDir, bool animate) {
    if (!RotationRoot) return;
    const Pose& pose = FindPose(moveDir, lookDir);
    RotationRoot->localScale = pose.scale;
    // A turn still running is ended first, or it would go on overwriting the rotation set below.
    setMoveLookTween_.Kill(Completion::Complete);
    if (animate) {
        setMoveLookTween_ = Tweens::Rotate(*RotationRoot, pose.degrees, CharMoveLookRotateDuration);
    } else {
        RotationRoot->localRotation = pose.degrees;
    }
    currCharMoveDir_ = moveDir;
    currCharLookDir_ = lookDir;
}

Cell PlayerController::HeadDirForDash(Cell dir) const {
    if (dir.x != 0) return IsWallAt(startCell(), kUp) ? kDown : kUp;
    // Between two walls the head stays left; it goes right only when the left side alone is
    // walled.
    return IsWallAt(startCell(), kLeft) && !IsWallAt(startCell(), kRight) ? kRight : kLeft;
}

void PlayerController::SetMoveLookDirOnMoveEnd(Cell cell) {
    if (lastMoveDir() == Direction::kNone) return SetMoveLookDirection(kRight, kUp, false);

    const auto hasPickup = [cell](Cell side) {
        return TilesManager::IsCollectible(ItemsMap().GetTile(cell + side));
    };
    const Cell side = lastMoveDir().x == 0 ? kLeft : kUp;
    // The head ends up pointing back where the player came from, so the body can face only the two
    // sides across the move. A wall on one side turns it to the other, then a pickup attracts it,
    // and failing both it faces where the head pointed before: after a dash right with the head
    // up, it faces up with the head left.
    const Cell faces = [&] {
        if (IsWallAt(cell, side)) return -side;
        if (IsWallAt(cell, -side) || hasPickup(side)) return side;
        if (hasPickup(-side)) return -side;
        if (side == kLeft) return currCharLookDir_ == kRight ? kRight : kLeft;
        return currCharLookDir_ == kUp ? kUp : kDown;
    }();
    SetMoveLookDirection(faces, -lastMoveDir(), false);
}

void PlayerController::DoEndOfMoveEffects() {
    // The earlier squash is run to its end so that the height is back in full, since the two yoyo
    // loops return to whatever height they start from.
    charMoveEndScaleTween_.Kill(Completion::Complete);
    if (visualGO_) {
        const float squashed = visualGoOrigScale_.y * CharMoveEndScaleFactor;
        charMoveEndScaleTween_ =
            Tweens::ScaleY(*visualGO_, squashed, CharMoveEndScaleDuration).SetLoops(2, LoopType::Yoyo);
    }
    SetMoveLookDirOnMoveEnd(endCell());
    SetAnimState(CharState::Landing);
    HapticSystem::VibrateLight();
    SpawnEffect(theme().EndMoveEffect);
}

void PlayerController::SpawnEffect(const ObjectTemplate& effect) const {
    if (effect) effect.Instantiate({.position = GetPos()});
}

void PlayerController::ClearTrail() {
    if (trailRenderer_) trailRenderer_->Clear();
}

void PlayerController::SetTrailVisible(bool visible) {
    if (trailRenderer_) trailRenderer_->GetObject().SetActive(visible);
}

void PlayerController::SetAnimState(CharState state) {
    const char* trigger = TriggerOf(state);
    // Each change of state cancels the wait for boredom, which OnIdleAnimStarted begins again.
    idleStartTime_.reset();
    currCharState_ = state;
    if (state != CharState::Eating) AudioSystem::Stop("chew");
    if (!animator_) return;

    animator_->SetTrigger(trigger);
    if (state == CharState::Eating && theme().PlayEatingSound) {
        AudioSystem::Play("chew", {.repeat = kChewRepeats});
    }
}

void PlayerController::AnimSetPrep() {
    if (animator_) animator_->SetTrigger("prep");
}

void PlayerController::AnimSetUnPrep() {
    if (animator_) animator_->SetTrigger("unprep");
}

void PlayerController::UpdateBoredom() {
    if (!idleStartTime_ || Time::Now() - *idleStartTime_ <= SecondsTillBored) return;
    SetAnimState(CharState::Bored);
    // Set after SetAnimState, which clears it. The start lies in the future, so the two waits add
    // up: with 5 for SecondsTillBored and 10 for SecondsTillBoredAgain, the next bored spell comes
    // just over 15 seconds later, unless the state changes first.
    idleStartTime_ = Time::Now() + SecondsTillBoredAgain;
}

void PlayerController::OnLandingEffectEnded() {
    if (isMoving()) return;
    // A hero left stuck in a jelly wall must not go back to smiling.
    if (!isAlive_) return SetAnimState(CharState::Dizzy);
    // One expression stands for all the pickups, a star before a big dot before a coin; clearing
    // the flags afterwards drops the rest.
    SetAnimState(pickedUp_.star     ? CharState::Happy
                 : pickedUp_.bigDot ? CharState::Eating
                 : pickedUp_.coin   ? CharState::Score
                                    : CharState::Idle);
    pickedUp_ = {};
}

void PlayerController::OnEatingEffectEnded() {
    if (currCharState_ == CharState::Eating) SetAnimState(CharState::Idle);
}

void PlayerController::OnIdleAnimStarted() {
    if (!idleStartTime_) idleStartTime_ = Time::Now();
}
