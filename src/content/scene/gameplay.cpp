/*
 * Creates the objects that levels are played with and connects them through their public fields.
 * The themes and tiles come first, then the player, then the cameras that follow it, and the game
 * manager last. Most objects are bare holders for one component, while the player and the enemies
 * come from templates made elsewhere. Fields are filled right after a component is added, so a new
 * dependency has to be created before the line that assigns it.
 */
#include "content/scene/gameplay.h"

#include <memory>

#include "content/actors/enemies.h"
#include "content/actors/hero.h"
#include "content/actors/items.h"
#include "content/scene/level_framing.h"
#include "content/themes/backdrops.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/quad_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/camera_aspects_manager.h"
#include "gameplay/themes/game_visuals.h"
#include "gameplay/themes/green_screen.h"
#include "gameplay/themes/tiles_tester.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/level_up_system.h"
#include "screens/meta/stars_system.h"

namespace {

/// The view is this many cells high, and 13.5 wide.
constexpr float kViewHeight = 24;
/// Levels lead upward, so the camera shows more of what lies above.
constexpr Vec2 kLookAhead{0, 2};

/// A level's own coins are objects; this draws the ones that the coin-addict powerup makes out of dots.
class CoinTile final : public Tile {
public:
    // The picture is fixed here to the nature look and does not change with the theme.
    CoinTile() : Tile("item_coin_tile", ThemeLookNamed("nature").Sprite("items/coin")) {}

    void Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const override {
        // Where an active item object stands in the cell, the tile adds no pieces, so a coin is
        // not drawn twice. An empty cell, or one whose item is switched off, gets the usual
        // drawing. This asks the Game instance, which is created after the tile, so the map must
        // not be drawn before then.
        const GameObject* coin = Game::Instance().ItemAt(cell);
        if (!coin || !coin->ActiveSelf()) Tile::Pieces(map, cell, pieces);
    }
};

/// A tile that only marks its cell.
TilePtr Marker(std::string name) {
    return std::make_shared<Tile>(std::move(name));
}

void AddMetaSystems() {
    GameObject& meta = Scene::Create("Meta");
    meta.Add<GameRegenSystem>();
    meta.Add<GamePowerupsSystem>();
    meta.Add<StarsSystem>();
    meta.Add<LevelUpSystem>();
}

void AddGreenScreen(GameObject& camera) {
    auto& sheet = camera.AddChild("GreenScreen").Add<QuadRenderer>();
    // Large enough for the widest camera preset.
    sheet.size = Vec2(2 * kViewHeight);
    sheet.sortingOrder = Sorting::kGreenScreen;
    // Only the sheet is switched off. The GreenScreen component sits on the camera, stays active
    // and can reach the sheet through Root.
    sheet.GetObject().SetActive(false);
    auto& screen = camera.Add<GreenScreen>();
    screen.Root = sheet.GetObject();
    screen.MRs = {Ref(sheet)};
}

// The follower holds the target and the framing, while the real camera is a separate object with a
// CameraBrain. Both start with the same view height. The follower is returned because the game
// keeps a reference to it.
VirtualCamera& AddCameras(GameObject& player) {
    auto& follower = Scene::Create("FollowCamera").Add<VirtualCamera>();
    follower.follow = player;
    follower.followOffset = kLookAhead;
    follower.fieldOfView = kViewHeight;
    follower.GetObject().Add<LevelFraming>();

    GameObject& camera = Scene::Create("MainCamera");
    camera.Add<Camera>().fieldOfView = kViewHeight;
    // Added but disabled, so it has no say in the view until something enables it.
    camera.Add<CameraFit>().SetEnabled(false);
    auto& aspects = camera.Add<CameraAspectsManager>();
    aspects.Brain = camera.Add<CameraBrain>();
    aspects.RegularCam = follower;
    AddGreenScreen(camera);
    return follower;
}

void AddTilesManager() {
    auto& tiles = Scene::Create("TilesManager").Add<TilesManager>();
    // The one tile here with a picture; those below are markers made from a name alone.
    tiles.CoinTile = std::make_shared<CoinTile>();
    tiles.StarTile = Marker("item_star_tile");
    tiles.GoalTile = Marker("item_goal_tile");
    tiles.PortalTile = Marker("item_portal_tile");
    tiles.SpringTileTopRight = Marker("item_spring_TR_tile");
    tiles.SpringTileTopLeft = Marker("item_spring_TL_tile");
    tiles.SpringTileBottomRight = Marker("item_spring_BR_tile");
    tiles.SpringTileBottomLeft = Marker("item_spring_BL_tile");
    tiles.InvisibleWallTile = Marker("invisible_wall_tile");
    tiles.ExpandingEnemyTile = Marker("enemy_expanding_tile");
    tiles.MovingPlatformTile = Marker("unit_moving_platform_tile");
    tiles.InvisiblePlayerTile = Marker("unit_player_tile");
    tiles.ExternalTempTile = Marker("outside_externaltemp_tile");
    tiles.MagneticItemPrefab = MakeMagneticItem();
    // An empty object that gives generated levels a place of their own in the scene.
    tiles.GeneratedLevelsRoot = Scene::Create("Levels");
}

}  // namespace

void AddGameplay() {
    AddMetaSystems();
    GameObject& themes = Scene::Create("Themes");
    themes.Add<GameVisuals>().PlayerYGradRatio = 0.004f;
    // The library is filled before the backdrops are added further down.
    FillThemeLibrary(themes.Add<TilesTester>());
    AddTilesManager();
    Scene::Create("LevelGenerator").Add<LevelGenerator>();

    // The player has to exist before the cameras are made, because the follower takes it as its
    // target.
    GameObject& player = MakePlayer().Instantiate();
    auto& game = Scene::Create("Game").Add<Game>();
    // The snake's look is chosen once, here, and is the nature one whatever theme is in force.
    game.SnakeEnemyPrefab = MakeSnakeEnemy(ThemeLookNamed("nature"));
    game.VirtualCamera = AddCameras(player);
    game.PlayStartPos = Scene::Create("PlayStartPos");
    AddBackdrops();
    // Comes last, when the game, the tiles, the player and the cameras are all in the scene.
    Scene::Create("GameManager").Add<GameManager>();
}
