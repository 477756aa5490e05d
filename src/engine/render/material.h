#pragma once

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Values by name that change how a renderer draws. Renderers may share one.
struct Material {
    /// A colour that tints everything drawn.
    static constexpr const char* kBaseColor = "_BaseColor";
    /// A float that scales the opacity.
    static constexpr const char* kFinalAlpha = "_FinalAlpha";
    /// An offset that scrolls a sprite within its own bounds, in sprite sizes, wrapping round.
    static constexpr const char* kMainTexture = "_MainTex";

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vec2> offsets;

    /// The base colour at the final alpha.
    Color Tint() const;
    Vec2 TextureOffset() const;
};
