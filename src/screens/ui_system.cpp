/*
 * Opens and closes the game's windows for the level loop and for other screens. Most calls hand a
 * canvas to ShowAndWait or CloseAndWait and return the task, so the caller decides whether to wait
 * for it. Some windows run inside a CoinsOverlayScope, which lasts as long as the coroutine that
 * holds it. At the start, and again before windows that may lead to the wheel, canvases are
 * rasterized ahead of their showing.
 */
#include "screens/ui_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/raster_ahead.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "screens/clouds_transition_canvas.h"
#include "screens/coins_overlay_scope.h"
#include "screens/lobby_canvas.h"
#include "screens/map/level_map_canvas.h"
#include "screens/meta/game_regen_system.h"
#include "screens/windows/claim_reward_canvas.h"
#include "ui/windows/v_window.h"

UISystem& UISystem::Instance() {
    // A reference cast cannot yield null, so a manager of another type raises std::bad_cast here,
    // where the pointer cast in TryInstance gives null.
    return dynamic_cast<UISystem&>(BaseUISystem::Instance());
}

UISystem* UISystem::TryInstance() {
    return dynamic_cast<UISystem*>(BaseUISystem::TryInstance());
}

void UISystem::Start() {
    BaseUISystem::Start();
    // What a new player sees right after the first picture.
    CanvasSystem::RasterizeAhead({PrivacyNoticeCanvas, GameHudCanvas}, true);
    // The clouds are optional here; without them the list below carries a null entry in their
    // place.
    const Ref<Canvas> clouds = CloudsTransition ? CloudsTransition->GetObject().TryGet<Canvas>() : nullptr;
    // The map is laid out at its first showing, which is too late for what it draws.
    RasterAhead::Ask([map = Ref(VisualLevelMapCanvas->GetObject().Get<LevelMapCanvas>())](SpriteBatch&) {
        // The Ref is tested when the job runs, because the map may be gone by then.
        if (map) map->LayOutAhead();
    });
    // The windows of a first session, about in the order in which it meets them, then the rest.
    for (const Ref<Canvas>& window :
         {LevelWonCanvas,        clouds,          LobbyCanvas,       VisualLevelMapCanvas,
          LevelStartCanvas,      GameMenuCanvas,  LevelLostCanvas,   LevelReviveCanvas,
          ConfirmExitCanvas,     SpinWheelCanvas, ClaimRewardCanvas, LevelUpCanvas,
          OpenChestCanvas,       ShopCanvas,      MissionCanvas,     GetMoreLivesCanvas,
          GetMoreLivesMaxCanvas, FreeCoinsCanvas, RemoveAdsCanvas,   RateUsCanvas,
          CoinsOverlayCanvas}) {
        CanvasSystem::RasterizeAhead({window});
    }
}

bool UISystem::IsLobbyOpen() const {
    return LobbyCanvas->GetObject().Get<VWindow>().state == VWindowState::Opened;
}

void UISystem::ShowLobby(bool animateToNextLevel, bool autoPlayNextLevel, bool initialOpen) {
    // Inside this class the plain name LobbyCanvas means the member, so the window type needs the
    // leading `::`. The flags are captured by copy because the showing outlasts this call, and the
    // close result is dropped.
    ShowAndWait<::LobbyCanvas>(LobbyCanvas, [=](::LobbyCanvas& lobby) {
        lobby.SetData(animateToNextLevel, autoPlayNextLevel, initialOpen);
    }).Forget();
}

Task<> UISystem::HideLobby() {
    return CloseAndWait(LobbyCanvas);
}

Task<bool> UISystem::ShowVisualLevelMap() {
    return ShowAndWait(VisualLevelMapCanvas);
}

Task<> UISystem::HideVisualLevelMap() {
    return CloseAndWait(VisualLevelMapCanvas);
}

LevelMapCanvas* UISystem::ShownLevelMap() const {
    // The answer holds for the moment of the call. Ask again after a wait instead of keeping the
    // pointer, since the map may have been hidden meanwhile.
    auto& map = VisualLevelMapCanvas->GetObject().Get<LevelMapCanvas>();
    return map.IsActiveAndEnabled() ? &map : nullptr;
}

Task<> UISystem::StartCloudsTransition(bool up) {
    // The object is switched on first, so that Show starts on an active one.
    CloudsTransition->GetObject().SetActive(true);
    return CloudsTransition->Show(up);
}

Task<> UISystem::StopCloudsTransition() {
    return CloudsTransition->Hide();
}

void UISystem::ShowGameHud() {
    // The HUD is only activated, with no close result for the caller to wait for, yet HideGameHud
    // closes it like the other windows.
    if (V::Conf().ui_enabled) GameHudCanvas->GetObject().SetActive(true);
}

Task<> UISystem::HideGameHud() {
    return CloseAndWait(GameHudCanvas);
}

Task<bool> UISystem::ShowGameMenu() {
    return ShowAndWait(GameMenuCanvas);
}

Task<bool> UISystem::ShowConfirmExit(bool waitForAnimation) {
    return ShowAndWait(ConfirmExitCanvas, waitForAnimation);
}

void UISystem::CloseLevelWindows() {
    for (const Ref<Canvas>& canvas : {LevelStartCanvas, LevelReviveCanvas, LevelLostCanvas, LevelWonCanvas,
                                      GameMenuCanvas, ConfirmExitCanvas}) {
        VWindow& window = canvas->GetObject().Get<VWindow>();
        // Inactive windows have nothing to close, and one that is already leaving must not get a
        // second Close on top of the first.
        if (canvas->GetObject().ActiveSelf() && !window.IsLeaving()) window.Close(false);
    }
}

Task<bool> UISystem::ShowLevelStart(bool waitForAnimation) {
    return ShowAndWait(LevelStartCanvas, waitForAnimation);
}

Task<bool> UISystem::ShowLevelLost(bool waitForAnimation) {
    return ShowAndWait(LevelLostCanvas, waitForAnimation);
}

Task<bool> UISystem::ShowLevelWon(bool waitForAnimation) {
    // Asked for before the window opens, so that the time the player spends in it can go into the
    // drawing.
    RasterizeWheelAhead();
    return ShowAndWait(LevelWonCanvas, waitForAnimation);
}

Task<bool> UISystem::ShowRevive() {
    // LevelReviveCanvas hides its coin button in the tutorial, so the coins overlay is added only
    // outside it.
    return Game::Instance().TutorialActive.Value() ? ShowAndWait(LevelReviveCanvas)
                                                   : ShowWithCoinsOverlay(LevelReviveCanvas);
}

Task<bool> UISystem::ShowLevelUp() {
    RasterizeWheelAhead();
    return ShowAndWait(LevelUpCanvas);
}

Task<bool> UISystem::ShowOpenChest() {
    RasterizeWheelAhead();
    return ShowAndWait(OpenChestCanvas);
}

void UISystem::RasterizeWheelAhead() {
    // Its drawings are the largest of all windows, and held in memory only for a while.
    CanvasSystem::RasterizeAhead({SpinWheelCanvas, ClaimRewardCanvas}, true);
}

Task<bool> UISystem::ShowWheelSpin() {
    return ShowWithCoinsOverlay(SpinWheelCanvas);
}

Task<bool> UISystem::ShowClainReward(SpinItem rewardItem) {
    // The co_await below keeps this scope alive until the window has answered. Returning the task
    // directly, as the plain shows do, would end the overlay at once.
    const CoinsOverlayScope overlay;
    co_return co_await ShowAndWait<::ClaimRewardCanvas>(
        ClaimRewardCanvas, [rewardItem](::ClaimRewardCanvas& window) { window.SetData(rewardItem); });
}

Task<bool> UISystem::OpenGetMoreLives() {
    // The choice is made once, at opening: lives that fill up while the window is shown do not
    // swap it for the other.
    const bool full = GameRegenSystem::Instance().Lives().IsMaxedOut();
    return ShowWithCoinsOverlay(full ? GetMoreLivesMaxCanvas : GetMoreLivesCanvas);
}

Task<bool> UISystem::ShowFreeCoins() {
    return ShowWithCoinsOverlay(FreeCoinsCanvas);
}

Task<bool> UISystem::ShowMissions() {
    return ShowAndWait(MissionCanvas);
}

Task<bool> UISystem::ShowShop() {
    return ShowAndWait(ShopCanvas);
}

Task<bool> UISystem::ShowRemoveAds() {
    return ShowAndWait(RemoveAdsCanvas);
}

Task<bool> UISystem::ShowRateUs() {
    return ShowAndWait(RateUsCanvas);
}

Task<bool> UISystem::ShowCoinsOverlay() {
    return ShowAndWait(CoinsOverlayCanvas);
}

Task<> UISystem::HideCoinsOverlay() {
    return CloseAndWait(CoinsOverlayCanvas);
}

// The canvas is taken by value so that the coroutine frame owns its own Ref across the wait; a
// reference could dangle once the caller has returned.
Task<bool> UISystem::ShowWithCoinsOverlay(Ref<Canvas> canvas) {
    const CoinsOverlayScope overlay;
    co_return co_await ShowAndWait(canvas);
}
