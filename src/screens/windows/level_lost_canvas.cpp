/*
 * Charges a life for a lost level and offers a replay or a chest. Enabling the window lowers the
 * stored count at once, while the label catches up through an animation.
 */
#include "screens/windows/level_lost_canvas.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/meta/game_regen_system.h"
#include "screens/ui_system.h"
#include "screens/windows/level_window_parts.h"
#include "screens/windows/meta_button.h"
#include "services/audio/audio_system.h"

Task<> LevelLostCanvas::ClickReplay() {
    co_await EndWith(Showing());
    // Checked before anything is closed, so a refusal leaves the level and the HUD as they were.
    if (!co_await GameManager::Instance().EnsureHaveLivesToPlay()) co_return;
    Game::Instance().CloseLevel();
    UISystem::Instance().HideGameHud().Forget();
    Close(true);
}

Task<> LevelLostCanvas::ClickOpenChest() {
    return OpenChestWith(ChestBtn);
}

void LevelLostCanvas::OnEnable() {
    VWindow::OnEnable();
    LevelText->text = StageTitle();
    ChestBtn->CoinsAmount = ThemeUtils::ChestdCost();
    ChestBtn->AllowFree = GameRegenSystem::Instance().Chests().Value.Value() > 0;
    ChestBtn->Refresh();
    TakeLife();
}

void LevelLostCanvas::TakeLife() {
    // Written before the life is taken: with 3 lives the label reads 3 until the peak of the
    // pulse, 0.5 + 0.6 = 1.1 seconds in by default, and then 2.
    ShowLives();
    GameRegenSystem::Instance().Lives().Value.Add(-1);

    GameObject& count = LivesText->GetObject();
    Sequence(*this)
        .AppendInterval(LivesDelay)
        .AppendCallback([] { AudioSystem::Play("ui-life-lost"); })
        .Append(Tweens::Scale(count, LivesScale, LivesDuration))
        .AppendCallback([this] { ShowLives(); })
        .Append(Tweens::Scale(count, 1, LivesDuration));
}

void LevelLostCanvas::ShowLives() {
    // Reads the stored count at the moment of the call, so lives gained during the animation are
    // included.
    LivesText->text = std::to_string(GameRegenSystem::Instance().Lives().Value.Value());
}
