/*
 * Maps reward and powerup types to the shared sprites and plays the pickup sound. The two lookups
 * differ on a type they do not list: a reward gives an empty sprite, a powerup throws.
 */
#include "screens/ui_utils.h"

#include <stdexcept>
#include <string>

#include "services/audio/audio_system.h"

Sprite UIUtils::GetRewardSprite(RewardType type) const {
    switch (type) {
        case RewardType::Coins:
            return CoinsSprite;
        case RewardType::Shield:
            return ShieldSprite;
        case RewardType::Mystery:
            return MysterySprite;
        default:
            return {};
    }
}

Sprite UIUtils::GetPowerupSprite(PowerupType type) const {
    switch (type) {
        case PowerupType::Shield:
            return ShieldPowerup;
        case PowerupType::Magnet:
            return MagnetdPowerup;
        case PowerupType::Freeze:
            return FreezePowerup;
        case PowerupType::CoinAddict:
            return CoinsPowerup;
    }
    // Reached only by a value without a case above; its number goes into the message, so a 9 would
    // read "type: 9".
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
}

void UIUtils::PlayGetItemSound() {
    AudioSystem::Play("ui-get-item");
}
