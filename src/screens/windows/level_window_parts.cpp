/*
 * Supplies the level windows with the stage title and the chest sequence: approval, used-up
 * button, wheel.
 */
#include "screens/windows/level_window_parts.h"

#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "screens/ui_system.h"
#include "screens/windows/meta_button.h"

std::string StageTitle() {
    return "STAGE " + Game::Instance().PrettyLevelNumStr();
}

Task<> OpenChestWith(Ref<MetaButton> button) {
    if (!co_await GameManager::Instance().GetApprovalToOpenChest(button->ClickedMode)) co_return;
    // Marked before the wheel, so the button is already spent while it turns.
    button->SetUsed("opened");
    co_await UISystem::Instance().ShowWheelSpin();
}
