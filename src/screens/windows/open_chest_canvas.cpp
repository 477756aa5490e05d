/*
 * Opens chests one after another: a click settles the payment, closes this window, spins the wheel
 * and shows the window again, whose OnEnable then reads the new chest count.
 */
#include "screens/windows/open_chest_canvas.h"

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "gameplay/game_manager.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/meta/game_regen_system.h"
#include "screens/ui_system.h"
#include "screens/windows/meta_button.h"

Task<> OpenChestCanvas::ClickOpen() {
    const bool approved = co_await GameManager::Instance().GetApprovalToOpenChest(OpenButton->ClickedMode);
    // The window closes on a refusal too; only the wheel and the return depend on the approval.
    co_await CloseAwait(false);
    if (!approved) co_return;
    co_await UISystem::Instance().ShowWheelSpin();
    co_await UISystem::Instance().ShowOpenChest();
}

void OpenChestCanvas::OnEnable() {
    VWindow::OnEnable();
    const RegenItem& chests = GameRegenSystem::Instance().Chests();
    const int count = chests.Value.Value();
    InfoText->text = count > 0 ? fmt::format("You have {} free chests", count)
                               : "NEXT FREE CHEST IN " + chests.TimeToNextRegenStr();
    OpenButton->AllowFree = count > 0;
    OpenButton->CoinsAmount = ThemeUtils::ChestdCost();
    OpenButton->Refresh();
}
