/*
 * Keeps `Value` unwrapped and wraps only on sampling: with 0.9 and a spread of 0.2, the lower edge
 * shows 0.9 and the upper edge 0.1.
 */
#include "gameplay/themes/gradient_background.h"

#include <utility>

#include "gameplay/themes/gradient_quad.h"

void GradientBackground::UpdateGrad(float value) {
    Value = BaseValue + value;
    ShowValue();
}

void GradientBackground::OnValidate() {
    if (GradIndex >= 0 && std::cmp_less(GradIndex, Gradients.size())) Grad = Gradients[GradIndex];
    ShowValue();
}

void GradientBackground::ShowValue() const {
    gradientQuad->UpdateColor(Grad.At(glm::fract(Value + Spread)), Grad.At(glm::fract(Value)));
}
