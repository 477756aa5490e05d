#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

/// While enabled, holds its object at a fixed distance from another one, such as the camera.
class PositionConstraint : public Component {
public:
    Ref<GameObject> source;
    /// In world units.
    Vec2 offset{0, 0};
    /// An axis that is off is left alone.
    bool followX = true;
    bool followY = true;

    void LateUpdate() override;
};
