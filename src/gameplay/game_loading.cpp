/*
 * Takes down the level in play and builds the next one, either from tile data picked by index or
 * from a ready-made template. Both ways share the same frame: `CloseLevel`, then
 * `ResetDataOnLevelLoad`, then the new root and its contents, then the player, the camera and
 * `LevelReady`. The tile way has to wait for its walls in the middle, and another load may begin
 * during that wait; the `level_` lifetime, renewed at every close, tells the older load to stop.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/render/camera_rig.h"
#include "engine/tilemap/tilemap.h"
#include "foundation/edition/v.h"
#include "gameplay/enemies/flood_enemy.h"
#include "gameplay/enemies/shooter_enemy.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/game_visuals.h"
#include "gameplay/themes/theme_so.h"
#include "monetisation/ads_system.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/stars_system.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"

namespace {

/// Finishes when the task does, and also when it is abandoned.
Task<> FinishedOrAbandoned(Task<> task) {
    const CompletionSource<> ended;
    task.WhenDone([ended] { ended.SetResult(); });
    co_await ended.GetTask();
    // An abandoned task has no outcome to read; one that ran to its end is asked for its result
    // here.
    if (task.HasOutcome()) task.Result();
}

// Must run before the first object is spawned, because the spawning code takes cell centres from
// the current items map.
void MakeMapsCurrent(const LevelTilesData& tiles) {
    TilesManager& manager = TilesManager::Instance();
    manager.CurrItemsTilemap = tiles.Items;
    manager.CurrWallsTilemap = tiles.Walls;
    manager.CurrSubWallsTilemap = tiles.SubWalls;
    manager.CurrFloorTilemap = tiles.Floor;
    manager.AssignLevelCoins(*tiles.Items);
}

}  // namespace

Task<> Game::LevelStart() {
    co_await RestartLevel();
    AudioSystem::Play("level-start");
}

Task<> Game::LoadLevel(int levelIdx) {
    // Without levels the upper bound below would be -1, under the lower bound, which `std::clamp`
    // does not allow.
    if (NumLevels() == 0) throw std::runtime_error("The levels document holds no levels");
    // The clamped index is stored before the load, so that restarts and steps count from it. With
    // 10 levels, 12 becomes 9 and -1 becomes 0.
    curr_level_idx.SetValue(std::clamp(levelIdx, 0, NumLevels() - 1));
    co_await LoadLevel(LevelGenerator::Instance().GetLevel(curr_level_idx.Value()));
}

void Game::LoadNextLevel() {
    LoadLevel(curr_level_idx.Value() + 1).Forget();
}

void Game::LoadPrevLevel() {
    LoadLevel(curr_level_idx.Value() - 1).Forget();
}

Task<> Game::RestartLevel() {
    return LoadLevel(curr_level_idx.Value());
}

void Game::LoadPlaygroundLevel() {
    // `curr_level_idx` is left alone, so a restart from the playground returns to the numbered
    // level chosen before it.
    LoadLevel(LevelGenerator::Instance().GetSpecialLevel(0)).Forget();
}

Task<> Game::LoadLevel(std::shared_ptr<LevelTilesData> tilesData) {
    // Only a reference: the `tilesData` parameter keeps the data alive across the wait for the
    // walls.
    const LevelTilesData& tiles = *tilesData;
    GameCentral::instance().Level_Load(curr_level_idx.Value());
    CloseLevel();
    // Has to come before the spawning, which fills the portal and item maps and sets `flood`; run
    // later, it would wipe out the new level's entries.
    ResetDataOnLevelLoad();
    currLevelRootGO = tiles.root;
    MakeMapsCurrent(tiles);

    SpawnEnemies(tiles);
    SpawnPortals(tiles);
    SpawnTempBlockers(tiles);
    CreateMovingPlatforms(tiles.HorizontalMovingPlatformGroups.Groups(), true);
    CreateMovingPlatforms(tiles.VerticalMovingPlatformGroups.Groups(), false);

    // Nothing may start moving before there are walls to stop it.
    tiles.root->SetActive(false);
    // Taken after `CloseLevel` has renewed the lifetime, so it stands for this load alone. If
    // another load closes the level during the wait, the id is dead and this one leaves without
    // touching the newer level.
    const ObjectId thisLevel = level_.Id();
    co_await FinishedOrAbandoned(TilesManager::Instance().AddWallsBasedOnFloor(tiles.Walls));
    if (!thisLevel.IsAlive()) co_return;
    tiles.root->SetActive(true);

    SpawnWallOverlays(tiles);
    for (const DirectedCell& shooter : tiles.ShooterEnemies) {
        TilesManager::Instance().SetTileAsInvisibleWall(*tiles.Walls, shooter.cell);
    }
    SpawnSprings(tiles);
    // Needs the finished walls, since a decoration is placed according to which neighbouring cell
    // holds one.
    for (const Cell& cell : tiles.DecorationArtifacts) AddDecorationArtifacts(cell);
    SpawnPickups(tiles);

    const Vec2 start = tiles.Items->CellCenterWorld(tiles.PlayerCell);
    PlayerController::instance().Init(start);
    // The flood moves under the player's column but keeps its own height: with a start at (4, 2)
    // and the flood at (0, -6), it goes to (4, -6).
    if (flood) flood->GetObject().SetPosition({start.x, flood->GetObject().Position().y});
    SnapCameraTo(start);
    LevelReady();
}

void Game::LoadLevel(const TemplateOf<LevelSetup>& ls) {
    CloseLevel();
    ResetDataOnLevelLoad();
    currLevelRootGO = ls.ObjectTemplate::Instantiate();
    currLevelRootGO->SetActive(true);
    // `PlayStartPos` is read as soon as the template is instantiated and active, so it must be set
    // by then.
    PlayerController::instance().Init(PlayStartPos->Position());
    SnapCameraTo(PlayStartPos->Position());
    LevelReady();
}

Task<> Game::LevelDataUpdated() {
    PlayerController& player = PlayerController::instance();
    if (!IsRunning || !player.IsAlive()) co_return;
    // Remembered before the restart, which puts the player back at the level's start.
    const Vec2 position = player.GetPos();
    co_await RestartLevel();
    if (!player.IsAlive()) co_return;  // the load was overtaken

    const TilesManager& tiles = TilesManager::Instance();
    const Tilemap& floor = *tiles.CurrFloorTilemap;
    const Cell cell = floor.WorldToCell(position);
    // A shooter stands on floor too, and the player's marker would replace its wall.
    if (!floor.GetTile(cell) || tiles.CurrWallsTilemap->GetTile(cell)) co_return;
    player.Init(floor.CellCenterWorld(cell));
    SnapCameraTo(player.GetPos());
}

void Game::CloseLevel() {
    // Renewed before anything is torn down, so that a load still waiting for its walls finds its
    // level dead.
    level_.Renew();
    ending_.Renew();
    TilesManager::Instance().EndLevel();
    // The field is emptied first, so closing twice in a row does not destroy the root twice.
    if (GameObject* root = std::exchange(currLevelRootGO, nullptr).Get()) {
        // It lasts until the end of the frame, and must not act on the next level's maps meanwhile.
        root->SetActive(false);
        root->Destroy();
    }
    PlayerController::instance().HidePlayer();
    GamePowerupsSystem::Instance().DeactivateAnyPowerups();
    allTempBlockers.clear();
}

void Game::PrepForTransition() {
    if (flood) flood->PrepForTransition();
}

void Game::ResetDataOnLevelLoad() {
    dotsCollectedInLevel = 0;
    EnemyFreezeModeActive = false;
    ReviveUsedInCurrentLevel = false;
    LevelStarted = false;
    CoinAddictModeActive = false;
    CoinMagnetModeActive = false;
    RevivesLeft = V::State().MaxRevives.Value();
    // These collections belong to the classes, not to a level, and would otherwise keep entries of
    // the level just closed.
    ShooterEnemy::All.clear();
    PortalMap.clear();
    Unit::cellToUnitDict.clear();
    cellToItemMap.clear();
    flood = nullptr;
    StarsSystem::Instance().Clear();
    IsRunning = true;
}

void Game::SnapCameraTo(Vec2 position) {
    // A camera that has just been enabled cuts to its target instead of gliding there.
    VirtualCamera->SetEnabled(false);
    VirtualCamera->GetObject().SetPosition(position);
    VirtualCamera->SetEnabled(true);
}

void Game::LevelReady() {
    GameCentral::instance().Level_Ready(false);
    AdsSystem::instance().ShowBanner("level_ready");
    GameVisuals::Instance().LevelReady();
}
