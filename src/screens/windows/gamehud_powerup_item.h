#pragma once

#include "engine/scene/game_object.h"
#include "screens/meta/powerup_type.h"

class Image;
class Label;
struct PowerupItem;

/// The HUD's button for one powerup.
class GamehudPowerupItem final : public Component {
public:
    Ref<Image> Icon;
    Ref<Label> CountText;

    /// Shows that powerup, or hides the button while it is locked.
    void SetData(const PowerupItem& pu);
    void ClickActivate();

private:
    void ShowCount();

    PowerupType type_ = PowerupType::Shield;
    const PowerupItem* pu_ = nullptr;
};
