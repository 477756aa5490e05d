/*
 * Sells shields before a level and shows the stage with its stars. Awake sets up what lasts
 * between openings, the bound shield count and the price, while OnEnable reads the level anew each
 * time.
 */
#include "screens/windows/level_start_canvas.h"

#include <string>

#include "engine/canvas/label.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/readouts.h"
#include "screens/ui_utils.h"
#include "screens/windows/level_window_parts.h"

Task<> LevelStartCanvas::ClickBuyShield() {
    // A refused payment ends here, so the shield is added only after TrySpendCoins has succeeded.
    if (!co_await Game::Instance().TrySpendCoins("buy_shield_level_start", ThemeUtils::ShieldCost(), true)) {
        co_return;
    }
    UIUtils::PlayGetItemSound();
    GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield);
}

void LevelStartCanvas::Awake() {
    VWindow::Awake();
    BindNumber(*ShieldsCountText, GamePowerupsSystem::Instance().Shield().Amount);
    ShieldCostText->text = std::to_string(ThemeUtils::ShieldCost());
}

void LevelStartCanvas::OnEnable() {
    VWindow::OnEnable();
    LevelText->text = StageTitle();
    ShowStars({Star1, Star2, Star3}, Game::Instance().CurrentLevelData().StarsCollected);
}
