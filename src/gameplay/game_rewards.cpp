/*
 * Spends coins, with a detour through the shop when they are short, and pays rewards out as
 * shields or coins.
 */
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/ui_system.h"
#include "services/analytics/vantrel_analytics.h"

Task<bool> Game::TrySpendCoins(std::string /*source*/, int amount, bool askToGetMore) {
    IntStateProperty& coins = V::State().Coins;
    if (coins.Value() < amount && askToGetMore) {
        co_await UISystem::Instance().ShowShop();
    }
    // The balance is tested afresh after the shop: at a price of 100, a player with 80 coins
    // succeeds only after gaining 20 more.
    co_return coins.SubtractIfPossible(amount);
}

void Game::ApplyReward(SpinItem reward) {
    if (reward.Type == RewardType::Shield) {
        GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield, reward.Amount);
    } else if (reward.Type == RewardType::Coins) {
        V::State().Coins.Add(reward.Amount);
    } else {
        VantrelAnalytics::Warn("reward_unknown", {{"type", NameOf(reward.Type)}});
    }
}
