#pragma once

#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"

/// A plain count of lives, which neither regenerates nor stops at 0.
class LivesSystem : public Singleton<LivesSystem> {
public:
    /// Raised with the new count.
    Event<int> LivesChanged;

    int Lives() const { return lives_.Value(); }
    void AddLives(int lives) { lives_.Add(lives); }
    void LoseOneLife() { lives_.Add(-1); }

protected:
    void SingletonAwake() override {
        lives_.OnChange.Subscribe(*this, [this](int, int count) { LivesChanged.Raise(count); });
    }

private:
    IntStateProperty lives_{"lives.count", [] { return 5; }};
};
