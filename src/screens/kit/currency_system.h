#pragma once

#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"

/// A purse of its own, apart from the coins in `State`.
class CurrencySystem : public Singleton<CurrencySystem> {
public:
    /// Raised with the new count.
    Event<int> OnCoinsUpdated;

    int CoinsCount() const { return coins_.Value(); }

    void AddCoins(int coinsReward) {
        coins_.Add(coinsReward);
        OnCoinsUpdated.Raise(CoinsCount());
    }

private:
    IntStateProperty coins_{"currency.coins"};
};
