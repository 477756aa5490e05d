#include "screens/windows/level_window_parts.h"

#include "engine/canvas/image.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "screens/windows/meta_button.h"

std::string StageTitle() {
    return "STAGE " + Game::Instance().PrettyLevelNumStr();
}

void ShowStars(std::initializer_list<Ref<Image>> stars, int count) {
    const UIUtils& sprites = UIUtils::Instance();
    for (const Ref<Image>& star : stars) star->sprite = count-- > 0 ? sprites.StarOn : sprites.StarOff;
}

Task<> OpenChestWith(Ref<MetaButton> button) {
    if (!co_await GameManager::Instance().GetApprovalToOpenChest(button->ClickedMode)) co_return;
    button->SetUsed("opened");
    co_await UISystem::Instance().ShowWheelSpin();
}
