/*
 * Fills a powerup button from its item and activates that powerup on a click. SetData must come
 * first: the count is read through the pointer it stores, so the item has to outlive the button's
 * use of it.
 */
#include "screens/windows/gamehud_powerup_item.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/ui_utils.h"

void GamehudPowerupItem::SetData(const PowerupItem& pu) {
    pu_ = &pu;
    type_ = GamePowerupsSystem::GetType(pu);
    GetObject().SetActive(pu.Unlocked.Value());
    Icon->sprite = UIUtils::Instance().GetPowerupSprite(type_);
    ShowCount();
}

void GamehudPowerupItem::ClickActivate() {
    GamePowerupsSystem::Instance().TryActivatePowerup(type_);
    ShowCount();
}

void GamehudPowerupItem::ShowCount() {
    CountText->text = std::to_string(pu_->Amount.Value());
}
