/*
 * Celebrates a new player level: opening the window adds one chest to the stock, and the button
 * opens a chest by way of the approval and the wheel.
 */
#include "screens/windows/level_up_canvas.h"

#include <string>

#include "engine/canvas/label.h"
#include "gameplay/game_manager.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/level_up_system.h"
#include "screens/ui_system.h"
#include "services/audio/audio_system.h"

Task<> LevelUpCanvas::ClickOpenChest() {
    if (co_await GameManager::Instance().GetApprovalToOpenChest(MetaButtonMode::TextOnly)) {
        // Only hidden, so that the lobby goes on waiting until the prize is claimed.
        AnimateAndDisableWindow().Forget();
        co_await UISystem::Instance().ShowWheelSpin();
    }
    Close(false);
}

void LevelUpCanvas::OnEnable() {
    VWindow::OnEnable();
    AudioSystem::Play("ui-level-up");
    LevelText->text = std::to_string(LevelUpSystem::Instance().Level.Value());
    // Added on opening, not on the click, so the chest counts even if it is not opened here.
    GameRegenSystem::Instance().Chests().Value.Add(1);
}
