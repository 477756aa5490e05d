#pragma once

#include "engine/render/sprite.h"
#include "foundation/bootstrap/singleton.h"
#include "screens/meta/powerup_type.h"
#include "screens/windows/spin_item.h"

/// The sprites that buttons, rewards, stars and powerups share.
class UIUtils final : public Singleton<UIUtils> {
public:
    Sprite CoinsSprite;
    Sprite ShieldSprite;
    Sprite MysterySprite;
    Sprite AdSprite;
    Sprite StarOn;
    Sprite StarOff;
    Sprite Bluebutton;
    Sprite YellowButton;
    Sprite BtnRegular;
    Sprite BtnCallToAction;
    Sprite BtnInactive;
    Sprite ShieldPowerup;
    Sprite MagnetdPowerup;
    Sprite FreezePowerup;
    Sprite CoinsPowerup;

    /// No drawing for `RewardType::None`.
    Sprite GetRewardSprite(RewardType type) const;
    Sprite GetPowerupSprite(PowerupType type) const;
    static void PlayGetItemSound();

    /// Ahead of the buttons and windows that take their sprites on waking.
    int WakeOrder() const override { return -1; }
};
