#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "gameplay/consecutive_counter_with_cooldown.h"
#include "gameplay/player/char_state.h"
#include "gameplay/player/swipe_recogniser.h"
#include "gameplay/units/unit.h"

class Animator;
class MovingPlatform;
class TrailRenderer;
struct ThemeSO;

/// The hero: reads swipes and arrow keys, dashes, takes what lies on its way, rides platforms and dies.
class PlayerController final : public Unit {
public:
    /// Throws when there is no player.
    static PlayerController& instance() { return *instance_; }
    static PlayerController* TryInstance() { return instance_.Get(); }
    /// Runs the action now when a player exists, and again after every later creation.
    static void AfterAwake(const Object& owner, std::function<void()> action);

    /// Raised with the start cell and the direction when a move starts.
    Event<Cell, Cell> OnMove;
    /// Raised with the cell entered and the direction of the move.
    Event<Cell, Cell> OnEnterCell;

    /// Holds all that is visible; the player is visible while it is active.
    Ref<GameObject> VisRoot;
    Ref<GameObject> TrailRoot;
    /// Is turned and mirrored to pose the character, whose drawing faces left with its head up.
    Ref<GameObject> RotationRoot;
    Ref<GameObject> ShieldVFX;

    /// When clear, every move request is ignored.
    bool InputAllowed = false;
    SwipeRecogniser Swipe;
    /// Seconds for which a turn made during a dash stays valid.
    float ManualNextMoveTimeout = 0.2f;
    /// Protection after the shield breaks.
    float ShieldLastingEffectSec = 1;
    float SecondsTillBored = 3;
    float SecondsTillBoredAgain = 10;
    /// The squash at the end of a move, and the seconds that each half of it takes.
    float CharMoveEndScaleFactor = 0.9f;
    float CharMoveEndScaleDuration = 0.15f;
    /// Seconds of an animated turn.
    float CharMoveLookRotateDuration = 0.15f;
    /// The spring sound rises by this factor with each bounce of a chain, up to the cap.
    float BouncePitchIncrease = 1.05f;
    float BounceMaxPitch = 2;

    static const ThemeSO& theme();
    bool IsAlive() const { return isAlive_; }
    bool IsPlayerVisible() const { return VisRoot->ActiveSelf(); }
    bool shieldActive() const { return shieldActive_; }
    /// Whether the player rides a platform.
    bool isPaired() const { return static_cast<bool>(pairedPlatform_); }
    CharState currCharState() const { return currCharState_; }
    /// The way the character faces.
    Cell currCharMoveDir() const { return currCharMoveDir_; }
    /// The way its head points.
    Cell currCharLookDir() const { return currCharLookDir_; }

    /// Places the player at a level's start, with nothing left over from the last level.
    void Init(Vec2 position);
    /// Brings the player back where, and posed as, its last manual move began.
    void RevivePlayer();
    void ShowPlayer();
    /// Also ends the dash or the ride in progress. Needs no level.
    void HidePlayer();

    /// Asks for a dash, or for a turn at the end of the one in progress. `autoMove` marks the moves that the
    /// player makes by itself.
    void Move(Cell dir, bool autoMove);
    static bool CanMoveToCell(const Tilemap& tilemap, Cell cell);
    /// Goes on from the other cell in the same direction, unless a teleport is under way.
    void TeleportTo(Cell otherCell);

    /// Whether the player is dead now; a shield saves it. `deathPos` counts only for a player left visible.
    bool PlayerDie(bool hidePlayer = true, std::optional<Vec2> deathPos = {});
    /// Whether the player bounced instead of dying.
    bool DieOrBounce(bool hidePlayer = true, std::optional<Vec2> deathPos = {});
    /// Stops and dashes back, unless a deadly tile waits there too.
    void BounceBack();
    void ActivateShield();
    void DeactivateShield(bool playerHit);

    /// Starts a ride; refused for the platform just left while both move the same way.
    bool TryEnterPairedMode(MovingPlatform& platform);
    void ExitPairedMode();
    /// Whether the dash in progress began by leaving that platform.
    bool IsLeaving(const MovingPlatform& platform) const;
    /// A motion step while riding; nothing otherwise.
    void SetPairedPosition(Vec2 pos, Cell moveDir);
    /// Stops the player unless it rides.
    void PlayerHitMovingPlatform();

    /// Dresses the player in a theme's look; an unset trail keeps the present one.
    void AssignPlayerVisual(const ObjectTemplate& visual, const ObjectTemplate& trail);
    /// Moves the drawing to a world position, turns it and scales it further, until the next revive.
    void SetVisualRoot(Vec2 rootPos, float rootRotate, Vec2 rootScale);
    void SetMoveLookDirection(Cell moveDir, Cell lookDir, bool animate);
    /// Stands the character on the wall it ran into, facing the open side or a pickup.
    void SetMoveLookDirOnMoveEnd(Cell cell);
    void ClearTrail();
    void SetAnimState(CharState state);
    void AnimSetPrep();
    void AnimSetUnPrep();
    void OnLandingEffectEnded();
    void OnEatingEffectEnded();
    void OnIdleAnimStarted();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// What the current move picked up; it decides how the character reacts after landing.
    struct Pickups {
        bool bigDot = false;
        bool star = false;
        bool coin = false;
    };

    void VisitCurrCellWalls(Cell cell, const Tile* tile) override;
    void VisitCurrCellItems(Cell cell, const Tile* tile) override;
    void VisitNextCellWalls(Cell cell, const Tile* tile) override;
    bool OnUnitUnitCollision(Unit& otherUnit) override;
    void OnUnitMoveStarted(UnitMoveStartArgs& args) override;
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;

    void ReadSwipe();
    void ReadKeys();
    void StartDash(Cell dir, bool autoMove);
    void TakeBufferedMove(bool hasMoved);
    void ClearBufferedMoves();
    void ArriveFromTeleport();

    void TakePickup(Cell cell, const Tile* tile);
    void ReachGoal(Cell cell);
    void HitSpring(Cell cell, const Tile* tile);
    void HitDeadlyTile(Cell cell);

    Cell HeadDirForDash(Cell dir) const;
    void ResetRotationRoot();
    void DoEndOfMoveEffects();
    void SpawnEffect(const ObjectTemplate& effect) const;
    void SetTrailVisible(bool visible);
    void UpdateBoredom();

    static inline Ref<PlayerController> instance_;
    static inline Event<> onAwake_;

    bool isAlive_ = false;
    /// The first finger on the screen has been down on a window.
    bool fingerOnWindow_ = false;
    Vec2 lastIdlePos_{0, 0};
    Cell lastIdleCharMoveDir_ = Direction::kRight;
    Cell lastIdleCharLookDir_ = Direction::kUp;

    Cell nextMoveManual_ = Direction::kNone;
    float nextMoveManualTime_ = 0;
    /// The way on from a spring or a portal.
    Cell nextMoveAuto_ = Direction::kNone;

    Pickups pickedUp_;
    /// A one-way blocker that closes when the next cell is entered.
    std::optional<Cell> pendingWall_;
    /// Set from entering a portal until a cell beyond its partner is entered.
    std::optional<Cell> teleportDestination_;
    bool isTeleportMoveStarted_ = false;
    ConsecutiveCounterWithCooldown bounceCounter_{0.5f};

    bool shieldActive_ = false;
    /// The game time at which the shield last broke.
    std::optional<float> shieldLastingStartTime_;

    /// While riding, the player carries the platform's `unitID`.
    Ref<MovingPlatform> pairedPlatform_;
    Ref<MovingPlatform> pairingBlockedWith_;
    int origUnitID_ = 0;

    Ref<GameObject> visualGO_;
    Vec2 visualGoOrigScale_{1, 1};
    Ref<Animator> animator_;
    Ref<TrailRenderer> trailRenderer_;
    CharState currCharState_ = CharState::Start;
    std::optional<float> idleStartTime_;
    Cell currCharMoveDir_ = Direction::kNone;
    Cell currCharLookDir_ = Direction::kNone;
    Tween charMoveEndScaleTween_;
    Tween setMoveLookTween_;
};
