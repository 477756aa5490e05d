/*
 * Registers the game's four counters by name, with lives and chests set up from the configuration,
 * and hands them out through named accessors. Those work only after SingletonAwake, since Get
 * throws for an unknown name.
 */
#include "screens/meta/game_regen_system.h"

#include "foundation/edition/v.h"

namespace {

constexpr char kChests[] = "chests";
constexpr char kLives[] = "lives";
constexpr char kFreeShieldReminder[] = "freeShieldReminder";
constexpr char kFreeCoinsReminder[] = "freeCoinsdReminder";
constexpr float kFreeCoinsReminderHours = 1;

}  // namespace

GameRegenSystem& GameRegenSystem::Instance() {
    // A reference cast throws std::bad_cast when the singleton is of another kind.
    return dynamic_cast<GameRegenSystem&>(BaseRegenSystem::Instance());
}

GameRegenSystem* GameRegenSystem::TryInstance() {
    // Asks the base first, so that a missing instance gives null.
    return BaseRegenSystem::TryInstance() ? &Instance() : nullptr;
}

void GameRegenSystem::SingletonAwake() {
    BaseRegenSystem::SingletonAwake();
    const Config& conf = V::Conf();
    AddRegenItem(kChests, conf.chests_regen_hours, conf.chests_max_value, conf.chests_offline_regen,
                 conf.chests_initial);
    AddRegenItem(kLives, conf.lives_regen_hours, conf.lives_max_value, conf.lives_offline_regen,
                 conf.lives_initial);
    // With a maximum of 1 this is a flag, and it starts out set.
    AddRegenItem(kFreeShieldReminder, conf.free_shield_reminder_regen_hours, 1, true, 1);
    AddRegenItem(kFreeCoinsReminder, kFreeCoinsReminderHours, 1, true, 1);
}

RegenItem& GameRegenSystem::Chests() {
    return Get(kChests);
}

RegenItem& GameRegenSystem::Lives() {
    return Get(kLives);
}

RegenItem& GameRegenSystem::FreeShieldReminder() {
    return Get(kFreeShieldReminder);
}

RegenItem& GameRegenSystem::FreeCoinsdReminder() {
    return Get(kFreeCoinsReminder);
}
