#pragma once

#include <vector>

#include "engine/render/curve.h"
#include "foundation/bootstrap/singleton.h"

class GradientQuad;

/// The sky: shows a stretch of a gradient that wraps round and slides as the player climbs.
class GradientBackground : public Singleton<GradientBackground> {
public:
    Ref<GradientQuad> gradientQuad;
    std::vector<Gradient> Gradients;
    int GradIndex = 0;
    /// The gradient in use.
    Gradient Grad;
    float BaseValue = 0;
    /// Where on the gradient the lower edge is, before wrapping.
    float Value = 0;
    /// How much further along the gradient the upper edge is.
    float Spread = 0.2f;

    /// Moves the lower edge to `BaseValue` + `value`.
    void UpdateGrad(float value);
    /// To be called after changing the settings: takes `Grad` from `Gradients`, if `GradIndex` is valid.
    void OnValidate();

private:
    void ShowValue() const;
};
