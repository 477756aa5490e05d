// The player's creation, placing, input and moves.

#include "gameplay/player/player_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/items/moving_platform.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/theme_so.h"
#include "services/audio/audio_system.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/windows/v_window.h"

void PlayerController::AfterAwake(const Object& owner, std::function<void()> action) {
    // Called before the move below, which may leave `action` empty.
    if (instance_) action();
    onAwake_.Subscribe(owner, std::move(action));
}

const ThemeSO& PlayerController::theme() {
    return Game::theme();
}

void PlayerController::Awake() {
    Unit::Awake();
    // Kept because the player carries the platform's ID during a ride.
    origUnitID_ = unitID;
    // Set before `onAwake_` is raised, since the actions run there may call `instance()`.
    instance_ = this;
    TrackPositionAsWallTile = true;
    TilesManager::AfterAwake(*this, [this] { TrackedTile = TilesManager::Instance().InvisiblePlayerTile; });
    onAwake_.Raise();
}

void PlayerController::Start() {
    // Swipes are measured in frames.
    Engine::SetTargetFrameRate(60);
}

void PlayerController::Init(Vec2 position) {
    ExitPairedMode();
    pendingWall_.reset();
    ClearBufferedMoves();

    // `RevivePlayer` reads these three values, so they must be set before it runs; otherwise the
    // player would appear where its last manual move began.
    lastIdleCharMoveDir_ = Direction::kRight;
    lastIdleCharLookDir_ = Direction::kUp;
    lastIdlePos_ = position;
    RevivePlayer();
    DeduceLastMoveDir();
    SetMoveLookDirOnMoveEnd(currCell());
}

void PlayerController::RevivePlayer() {
    InputAllowed = true;
    teleportDestination_.reset();
    SetPos(lastIdlePos_, false);
    UnitInit();

    ClearTrail();
    pairingBlockedWith_ = nullptr;
    shieldLastingStartTime_.reset();
    pickedUp_ = {};
    // The finger was not followed while the player was dead.
    Swipe.Release();

    ResetRotationRoot();
    SetMoveLookDirection(lastIdleCharMoveDir_, lastIdleCharLookDir_, false);
    ShowPlayer();
    SetAnimState(CharState::Start);
}

void PlayerController::ShowPlayer() {
    VisRoot->SetActive(true);
    isAlive_ = true;
}

void PlayerController::HidePlayer() {
    VisRoot->SetActive(false);
    isAlive_ = false;
    // The buffers are emptied and `isAlive_` is cleared before the stop, so the end of this dash
    // cannot start another.
    ClearBufferedMoves();
    ExitPairedMode();
    if (isMoving()) UnitStopMovement(false, false);
}

void PlayerController::Update() {
    if (!isAlive_) return;
    ReadSwipe();
    UpdateBoredom();
    ReadKeys();
}

void PlayerController::ReadSwipe() {
    const auto& fingers = Input::Fingers();
    if (fingers.empty()) return Swipe.Release();
    const Finger& finger = fingers.front();
    // A finger that has been on a window stays off the level until it lifts.
    if (finger.phase == TouchPhase::Began) fingerOnWindow_ = false;
    // Once true, this stays true for the rest of the touch, even if the window closes under the
    // finger.
    fingerOnWindow_ = fingerOnWindow_ || VWindow::AnyHoldsTheScreen();
    // A drag on the developer panel scrolls it.
    if (fingerOnWindow_ || AdminCanvas::instance().IsMainPanelActive()) return Swipe.Release();

    const FrameDragData frame{finger.position, Time::Now()};
    const bool lifts = finger.phase == TouchPhase::Ended;
    // `Track` can give a direction while the finger is still down, so a dash need not wait for the
    // lift.
    const auto dir =
        lifts ? Swipe.Lift(frame, Input::kScalingFactor) : Swipe.Track(frame, Input::kScalingFactor);
    if (dir) Move(*dir, false);
}

void PlayerController::ReadKeys() {
    static constexpr std::array<std::pair<Key, Cell>, 4> kArrows{{{Key::Up, Direction::kUp},
                                                                  {Key::Down, Direction::kDown},
                                                                  {Key::Left, Direction::kLeft},
                                                                  {Key::Right, Direction::kRight}}};
    const auto pressed = [](const auto& arrow) { return Input::GetKeyDown(arrow.first); };
    // Dropped, not kept for later: a key held as the window closes has no new press to give.
    if (std::ranges::none_of(kArrows, pressed) || VWindow::AnyHoldsTheScreen()) return;
    for (const auto& [key, dir] : kArrows) {
        // Two arrows pressed in one frame both count: if Up starts a dash, Right is kept as the
        // turn to make at its end.
        if (Input::GetKeyDown(key)) Move(dir, false);
    }
}

void PlayerController::Move(Cell dir, bool autoMove) {
    if (!InputAllowed || !isAlive_ || dir == Direction::kNone) return;
    // Moves that the player makes by itself go on even when the game is not running.
    if (!autoMove && !Game::Instance().IsRunning) return;

    if (isMoving()) {
        // Repeating the current direction changes nothing, and a turn asked for earlier stays
        // buffered.
        if (dir == currMoveDir()) return;
        nextMoveManual_ = dir;
        nextMoveManualTime_ = Time::Now();
    } else if (UnitCanMove(dir) || dir != lastMoveDir()) {
        StartDash(dir, autoMove);
    }
}

bool PlayerController::CanMoveToCell(const Tilemap& tilemap, Cell cell) {
    // Any tile closes the cell, including the markers of platforms and the player.
    return !tilemap.GetTile(cell);
}

void PlayerController::StartDash(Cell dir, bool autoMove) {
    if (isPaired()) {
        // A dash the way the platform already moves is refused, and the ride goes on.
        if (dir == pairedPlatform_->PlatformDir) return;
        ExitPairedMode();
    } else if (!autoMove) {
        // The place and pose that a revive returns to. Neither a dash off a platform nor an
        // automatic one changes them, so the player comes back to where it last stood by its own
        // choice.
        lastIdleCharMoveDir_ = currCharMoveDir_;
        lastIdleCharLookDir_ = currCharLookDir_;
        lastIdlePos_ = GetPos();
    }
    // Noted before `UnitDoMove`, because `OnUnitMoveStarted` reads it.
    isTeleportMoveStarted_ = teleportDestination_.has_value();
    SetMoveLookDirection(dir, HeadDirForDash(dir), true);

    // Tells this move from one started inside `UnitDoMove`. From order 7 this move is 8; if a
    // bounce has raised the order to 9, the stop below is left out.
    const int thisMove = moveOrder() + 1;
    const bool couldMove = UnitDoMove(dir);
    // A push into a deadly tile has ended in a death or a bounce, which a second stop would undo.
    if (!couldMove && isAlive_ && moveOrder() == thisMove) UnitStopMovement();
}

void PlayerController::OnUnitMoveStarted(UnitMoveStartArgs& /*args*/) {
    AudioSystem::Play("dash-start");
    if (animator_) animator_->speed = 1;
    // A platform right ahead has taken the player on already.
    if (isMoving()) SetAnimState(CharState::Moving);
    SpawnEffect(theme().StartMoveEffect);
    TilesManager::Instance().SyncPlayerVisitPos(isTeleportMoveStarted_);
    Game::Instance().LevelInteraction();
    // Raised last, so listeners find the last visited cells already updated.
    OnMove.Raise(startCell(), lastMoveDir());
}

void PlayerController::OnUnitMoveEnded(UnitMoveEndArgs args) {
    // With the dash over, the platform it left may be boarded again.
    pairingBlockedWith_ = nullptr;
    if (teleportDestination_) {
        // Must come before `TakeBufferedMove`, which carries out the onward move that this sets.
        ArriveFromTeleport();
    } else {
        AudioSystem::Play("dash-end");
    }
    if (isPaired()) pairedPlatform_->PlayerMoveEnded();
    TakeBufferedMove(args.HasMoved);
    DoEndOfMoveEffects();
}

void PlayerController::TakeBufferedMove(bool hasMoved) {
    // The way on from a spring or portal goes first and discards a manual turn made during the
    // same dash. A move that got nowhere drops it without a new dash.
    if (nextMoveAuto_ != Direction::kNone) {
        if (hasMoved) Move(nextMoveAuto_, true);
        ClearBufferedMoves();
    }
    // With a timeout of 0.2 seconds, a turn asked for at 5.0 still counts for a dash ending at
    // 5.1, but not at 5.3. An expired turn needs no clearing, as its age only grows until `Move`
    // stores a new one.
    if (nextMoveManual_ != Direction::kNone && Time::Now() - nextMoveManualTime_ <= ManualNextMoveTimeout) {
        if (hasMoved) Move(nextMoveManual_, false);
        nextMoveManual_ = Direction::kNone;
    }
}

void PlayerController::ClearBufferedMoves() {
    nextMoveAuto_ = nextMoveManual_ = Direction::kNone;
}

void PlayerController::TeleportTo(Cell otherCell) {
    // The destination stays set after the arrival, so the partner portal cannot send the player
    // straight back.
    if (teleportDestination_) return;
    // The platform stays behind.
    ExitPairedMode();
    teleportDestination_ = otherCell;
    // Comes after the destination is set, since `OnUnitMoveEnded` takes a set destination as the
    // sign of a teleport.
    UnitStopMovement();
}

void PlayerController::ArriveFromTeleport() {
    AudioSystem::Play("teleport");
    SetPos(WallsMap().CellCenterWorld(*teleportDestination_), true);
    // `TakeBufferedMove` runs next and dashes on in the direction in which the player entered.
    nextMoveAuto_ = lastMoveDir();
    // Cleared after the jump, so that the trail does not stretch from one portal to the other.
    ClearTrail();
}
