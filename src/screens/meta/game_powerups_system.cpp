/*
 * Narrows the shared powerup singleton to the game's own type, and registers the shield once the
 * base has been set up.
 */
#include "screens/meta/game_powerups_system.h"

GamePowerupsSystem& GamePowerupsSystem::Instance() {
    return dynamic_cast<GamePowerupsSystem&>(PowerupsSystem::Instance());
}

GamePowerupsSystem* GamePowerupsSystem::TryInstance() {
    return PowerupsSystem::TryInstance() ? &Instance() : nullptr;
}

void GamePowerupsSystem::SingletonAwake() {
    PowerupsSystem::SingletonAwake();
    InitPowerup(PowerupType::Shield, 0, kEffectDurationSec, true);
}
