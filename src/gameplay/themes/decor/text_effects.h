#pragma once

#include "engine/scene/component.h"

/// Fades in the label beside it when it starts.
class TextEffects : public Component {
public:
    /// Both in scaled seconds; no fade without a duration.
    float Delay = 0;
    float FadeInDuration = 0;

    void Start() override;
};
