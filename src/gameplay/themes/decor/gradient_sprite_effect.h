#pragma once

#include "engine/render/curve.h"
#include "engine/scene/component.h"

class SpriteRenderer;

/// Cycles the sprite beside it through a gradient, whatever the time scale.
class GradientSpriteEffect : public Component {
public:
    Gradient Grad;
    /// Rounds per second.
    float Speed = 1;

    void Start() override;
    void Update() override;

private:
    Ref<SpriteRenderer> image_;
};
