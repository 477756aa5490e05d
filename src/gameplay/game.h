#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/object_template.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"
#include "gameplay/consecutive_counter_with_cooldown.h"
#include "gameplay/level_data.h"
#include "gameplay/temp_blocker_data.h"
#include "screens/meta/powerup_type.h"
#include "screens/windows/spin_item.h"

class FloodEnemy;
class LevelSetup;
class SnakeEnemy;
class Sprite;
class VirtualCamera;
struct LevelTilesData;
struct ThemeSO;

/// The in-level controller: which level is up, what stands in it and what the player has done there.
class Game : public Singleton<Game> {
public:
    Game();

    // Set in the scene.
    TemplateOf<SnakeEnemy> SnakeEnemyPrefab;
    Ref<::VirtualCamera> VirtualCamera;
    /// Where the player starts in a level that is authored as a template.
    Ref<GameObject> PlayStartPos;
    /// The factor between the pitches of two quick pickups.
    float pitchIncrease = 1.05f;
    /// The highest pitch of a bursting bubble.
    float MaxDotsPitch = 2;
    /// Seconds from the first move of a life until the enemies act.
    float EnemiesDelayFromLevelStart = 2;

    /// Raised after each dot, big dot and coin.
    Event<> OnDotCollected;
    Event<> OnRevive;
    /// Raised by `SetEnemyFreezeMode` alone; the freeze powerup only sets the flag.
    Event<bool> EnemyFreezeModeChanged;

    // Stored between runs.
    BoolStateProperty TutorialActive;
    BoolStateProperty DoubleCoinActive;
    IntStateProperty curr_level_idx;
    /// One past the last level once that is won.
    IntStateProperty max_unlocked_level_idx;

    // The level in play.
    /// The parent of everything that ends with the level; empty while no level is loaded.
    Ref<GameObject> currLevelRootGO;
    /// Enemies, traps and the player's input act only while this is set.
    bool IsRunning = false;
    /// The player has moved since the load or the last revive.
    bool LevelStarted = false;
    int maxDotsInLevel = 0;
    int dotsCollectedInLevel = 0;
    /// Below 0 when the tutorial has granted more than the allowance.
    int RevivesLeft = 0;
    bool ReviveUsedInCurrentLevel = false;
    bool CoinAddictModeActive = false;
    bool CoinMagnetModeActive = false;
    bool EnemyFreezeModeActive = false;
    /// Each paired portal's cell to its partner's.
    std::unordered_map<Cell, Cell> PortalMap;
    std::unordered_map<Cell, Ref<GameObject>> cellToItemMap;
    std::vector<TempBlockerData> allTempBlockers;
    Ref<GameObject> goalGO;
    Ref<FloodEnemy> flood;

    static const ThemeSO& theme();
    /// Ends the moment the level closes, whereas its objects last until the end of that frame.
    const Object& LevelLifetime() const { return level_; }
    /// The board item registered on the cell, or null.
    GameObject* ItemAt(Cell cell) const;

    // Loading. An index counts from 0 and is clamped into the levels. A load that another load or
    // `CloseLevel` overtakes finishes early.
    /// Loads the current level and plays the start sound.
    Task<> LevelStart();
    Task<> LoadLevel(int levelIdx);
    /// Closes the level in play and makes a built one playable.
    Task<> LoadLevel(std::shared_ptr<LevelTilesData> tilesData);
    /// The same for a level authored as a template that carries a `LevelSetup`.
    void LoadLevel(const TemplateOf<LevelSetup>& ls);
    void LoadNextLevel();
    void LoadPrevLevel();
    Task<> RestartLevel();
    void LoadPlaygroundLevel();
    /// Rebuilds the running level, and keeps the player in place where there still is floor.
    Task<> LevelDataUpdated();
    void CloseLevel();
    /// Hides what would show through the clouds.
    void PrepForTransition();

    // Furnishing the level in play.
    void AddBouncySpring(Cell cell, bool top, bool right);
    void CreateMovingPlatforms(const std::vector<std::vector<Cell>>& groups, bool horizontal);
    void AddDecorationArtifacts(Cell cell);
    /// Stands the decoration on the cell's edge, growing in the direction `dir`.
    void PlaceDecorationPrefab(Cell cell, const ObjectTemplate& prefab, Cell dir, bool mirrorX = false,
                               bool mirrorY = false);
    void PlaceDecorationSprite(Cell cell, const Sprite& sprite, Cell dir, bool mirrorX = false,
                               bool mirrorY = false);

    // The course of play.
    /// Told of every move; the first of a life starts the level's clock.
    void LevelInteraction();
    void PauseGameplay() { IsRunning = false; }
    void ResumeGameplay() { IsRunning = true; }
    bool EnemiesActive() const { return IsRunning && !EnemyFreezeModeActive; }
    bool EnemiesActiveWithLevelStartDelay() const;
    void SetEnemyFreezeMode(bool freezeActive);
    /// Lets the death play out, then hands over to the level loop.
    Task<> PlayerDie(Vec2 pos);
    /// Records the win, lets it play out, then hands over to the level loop.
    Task<> GoalReached(Vec2 pos);
    void Revive();
    void GameStopPlayerDieOrGoalReached();

    // What the player meets; `pos` is the centre of the cell, whose tile is already cleared.
    void DotCollected(Vec2 pos, Cell cell);
    void BigDotCollected(Vec2 pos);
    void CoinCollected(Vec2 pos, Cell cell);
    void StarCollected(Vec2 pos, Cell cell);
    void BubbleHit(Cell cell, Vec2 pos);
    void HitSpring(Cell cell);
    /// A portal without a partner does nothing.
    void PlayerEnteredPortal(Cell cell);
    void PlayerEnteredTempBlocker(Cell cell);
    /// Shuts the blockers that the player, now in `cell`, has left behind.
    void CheckTempBlockersToActivate(Cell cell);
    /// Counts one pickup, without sound or effect.
    void DotOrCoinCollected();
    bool AllDotsCollected() const { return dotsCollectedInLevel == maxDotsInLevel; }
    int GetCollectedDotsInLevel() const { return dotsCollectedInLevel; }

    // Progress. A pretty number counts from 1.
    int PrettyLevelNum() const { return curr_level_idx.Value() + 1; }
    std::string PrettyLevelNumStr() const { return std::to_string(PrettyLevelNum()); }
    int PrettyMaxUnlockedLevelNum() const { return max_unlocked_level_idx.Value() + 1; }
    int NumLevels() const;
    LevelData& CurrentLevelData() { return GetLevelDataForPrettyLevelNum(PrettyLevelNum()); }
    /// Created on first use; the reference holds for as long as the game does.
    LevelData& GetLevelDataForPrettyLevelNum(int prettyLevelNum);
    void SetCurrLevel(int prettyLevelNum);
    void SwitchToNextLevel();
    void SwitchToPrevLevel();
    bool CurrentLevelRewardIsShield() const;
    void SaveLevelData() const;

    // Coins and rewards.
    /// With `askToGetMore`, a player who is short is shown the shop once.
    Task<bool> TrySpendCoins(std::string source, int amount, bool askToGetMore = true);
    void ApplyReward(SpinItem reward);
    void ActivateDoubleCoin() { DoubleCoinActive.SetValue(true); }

    // The developer panel's buttons.
    void ShowInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void AddPowerups();
    void GodMode();
    void RatingRequest();

    void Start() override;
    void Update() override;

protected:
    void SingletonAwake() override;

private:
    void RegisterAdminMembers();
    void ResetDataOnLevelLoad();
    void SpawnEnemies(const LevelTilesData& tiles);
    void SpawnPortals(const LevelTilesData& tiles);
    void SpawnTempBlockers(const LevelTilesData& tiles);
    void SpawnWallOverlays(const LevelTilesData& tiles);
    void SpawnSprings(const LevelTilesData& tiles);
    void SpawnPickups(const LevelTilesData& tiles);
    void SnapCameraTo(Vec2 position);
    void LevelReady();

    /// Lets that many seconds pass and stops play; never finishes if the level closes or ends anew meanwhile.
    Task<> PlayOutEnding(float seconds);
    void InstanceOnOnPowerupActivated(PowerupType type) { SetPowerupMode(type, true); }
    void InstanceOnOnPowerupDeactivated(PowerupType type) { SetPowerupMode(type, false); }
    void SetPowerupMode(PowerupType type, bool active);
    float NextDotPitch();

    void SetTempBlockerAsWall(TempBlockerData& tb);
    void SetTempBlockerAsOpen(TempBlockerData& tb);
    Task<> TempBlockerTimeout(size_t blockerIdx);

    void LoadLevelData();
    /// Keeps the infrastructure state's level number at the current level, from the moment levels exist.
    Task<> BindActiveLevel();
    void RecordWin();

    Lifetime level_;
    Lifetime ending_;
    float levelStartTime_ = 0;
    ConsecutiveCounterWithCooldown dotsCounter_{0.2f};
    ConsecutiveCounterWithCooldown candyCounter_{0.4f};
    /// In creation order; a deque keeps the addresses that the map holds.
    std::deque<LevelData> levelDataList_;
    std::unordered_map<int, LevelData*> levelDataDict_;
};
