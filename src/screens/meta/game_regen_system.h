#pragma once

#include "screens/meta/base_regen_system.h"

/// The game's lives and free chests, and the reminders that light the badges of the free offers.
class GameRegenSystem : public BaseRegenSystem {
public:
    static GameRegenSystem& Instance();
    static GameRegenSystem* TryInstance();

    RegenItem& Chests();
    RegenItem& Lives();
    RegenItem& FreeShieldReminder();
    RegenItem& FreeCoinsdReminder();

protected:
    void SingletonAwake() override;
};
