#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class SpriteRenderer;

/// The look of an open temporary blocker, which fades in and out.
class TempBlocker final : public Component {
public:
    Ref<SpriteRenderer> sr;
    float MaxOpacity = 1;
    /// Seconds each way.
    float FadeDuration = 1;
    Ease FadeEase = Ease::InOutSine;

    void Start() override;
};
