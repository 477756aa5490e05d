#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;

/// The player's figure on the level map.
class LevelAvatar final : public Component {
public:
    /// Only the first is ever shown.
    Sprite girlAvatarSprite;
    Sprite boyAvatarSprite;
    Ref<Image> avatarImage;
    /// The largest step of the bobbing, in canvas units a frame.
    float FloatStrength = 0.1f;
    bool floating = false;
    /// The bobbing's phase in radians.
    float runningTime = 0;

    void StartFloatingAnimation() { floating = true; }
    void StoptFloatingAnimation() { floating = false; }

    void Start() override;
    void Update() override;
};
