/*
 * Builds the screen side of the scene: the shared sprites and the missions first, then the screen
 * manager, which goes by reference through one builder after another. Each builder works on that
 * same manager, so what one leaves in it is there for the next. The closing loop dereferences the
 * won, lost and reward canvases, so the manager must hold all three by then, and a new step that
 * needs a window belongs after its builder.
 */
#include "content/scene/screens.h"

#include "content/kit/style.h"
#include "content/kit/windows.h"
#include "content/scene/missions.h"
#include "content/windows/chest.h"
#include "content/windows/clouds.h"
#include "content/windows/game_hud.h"
#include "content/windows/level_windows.h"
#include "content/windows/lobby.h"
#include "content/windows/map/level_map.h"
#include "content/windows/missions_window.h"
#include "content/windows/more_lives.h"
#include "content/windows/offers.h"
#include "content/windows/overlays.h"
#include "content/windows/privacy_notice.h"
#include "content/windows/shop.h"
#include "content/windows/wheel.h"
#include "engine/scene/scene.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"

namespace {

void AddSharedSprites() {
    UIUtils& sprites = Scene::Create("UIUtils").Add<UIUtils>();
    sprites.CoinsSprite = Kit::Icon("coin");
    sprites.ShieldSprite = Kit::Icon("shield");
    sprites.MysterySprite = Kit::Icon("mystery");
    sprites.AdSprite = Kit::Icon("video");
    sprites.StarOn = Kit::Icon("star_on");
    sprites.StarOff = Kit::Icon("star_off");
    // Two pairs of fields share a drawing: `Bluebutton` and `BtnRegular` take the blue face,
    // `ShieldSprite` and `ShieldPowerup` the shield icon. A new look for one of a pair leaves the
    // other as it was.
    sprites.Bluebutton = Kit::ButtonFace(Kit::Tone::Blue);
    sprites.YellowButton = Kit::ButtonFace(Kit::Tone::Yellow);
    sprites.BtnRegular = Kit::ButtonFace(Kit::Tone::Blue);
    sprites.BtnCallToAction = Kit::ButtonFace(Kit::Tone::Green);
    sprites.BtnInactive = Kit::ButtonFace(Kit::Tone::Grey);
    sprites.ShieldPowerup = Kit::Icon("shield");
    sprites.MagnetdPowerup = Kit::Icon("magnet");
    sprites.FreezePowerup = Kit::Icon("freeze");
    sprites.CoinsPowerup = Kit::Icon("coin_pile");
}

}  // namespace

void AddScreens() {
    AddSharedSprites();
    AddMissions();

    UISystem& ui = Scene::Create("UISystem").Add<UISystem>();
    // The lobby, the map and the windows count game time.
    ui.AutoFreezeTimeScale = false;
    AddLevelMap(ui);
    AddLobby(ui);
    AddClouds(ui);
    AddOverlays(ui);
    AddMissionsWindow(ui);
    AddPrivacyNotice(ui);
    AddShop(ui);
    AddOffers(ui);
    AddChest(ui);
    AddWheel(ui);
    AddMoreLives(ui);
    AddGameHud(ui);
    AddLevelWindows(ui);
    // They stay open under the wheel and the prize.
    for (const Ref<Canvas>& window : {ui.LevelWonCanvas, ui.LevelLostCanvas})
        Kit::HideUnderStage(window->GetObject(), ui.ClaimRewardCanvas->GetObject());
}
