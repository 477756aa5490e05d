#pragma once

#include "engine/scene/game_object.h"

/// The look of a spring, which is drawn for the top right corner of its cell.
class BouncySpring final : public Component {
public:
    Ref<GameObject> MotionRoot;
    /// The swing of a bounce in local units, and its seconds.
    Vec2 Punch{0, 0};
    float Duration = 0;
    int Vibrato = 0;
    float Elasticity = 0;

    /// Turns the spring into that corner.
    void SetData(bool top, bool right);
    void Bounce();
};
