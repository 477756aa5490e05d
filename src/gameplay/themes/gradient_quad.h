#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class QuadRenderer;

/// Shades the `QuadRenderer` beside it from top to bottom.
class GradientQuad : public Component {
public:
    Color colorTop = Colors::kWhite;
    Color colorBottom = Colors::kBlack;
    /// When set, how far the colours have come from `FromTop` and `FromBottom`, from 0 to 1.
    std::optional<float> Transition;
    Color FromTop;
    Color FromBottom;

    /// Shows the present colours; does nothing before it has started.
    void UpdateColor();
    void UpdateColor(Color top, Color bottom);
    void SetTransition(float opacity);

    void Start() override;

private:
    Ref<QuadRenderer> quad_;
};
