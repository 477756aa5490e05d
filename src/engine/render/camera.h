#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// An upright orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// The one enabled last; null when there is none.
    static Camera* Main();

    /// The height of what it sees, in world units.
    float fieldOfView = 20;
    Color background = Colors::kBlack;

    /// What it sees.
    Rect View() const;
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return WorldToScreen().Inverse().Point(screenPoint); }

    void OnEnable() override;
    void OnDisable() override;
};
