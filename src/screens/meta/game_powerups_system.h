#pragma once

#include "screens/meta/powerup_type.h"
#include "screens/meta/powerups_system.h"

/// The game's powerups. Only the shield exists until the developer panel adds the others.
class GamePowerupsSystem : public PowerupsSystem<PowerupType> {
public:
    /// Seconds of game time that an effect lasts.
    static constexpr float kEffectDurationSec = 30;

    static GamePowerupsSystem& Instance();
    static GamePowerupsSystem* TryInstance();

    PowerupItem& Shield() { return Get(PowerupType::Shield); }
    PowerupItem& Magnet() { return Get(PowerupType::Magnet); }
    PowerupItem& Freeze() { return Get(PowerupType::Freeze); }
    PowerupItem& CoinAddict() { return Get(PowerupType::CoinAddict); }

protected:
    void SingletonAwake() override;
};
