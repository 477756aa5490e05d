#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Moves its object by a share of the viewer's movement, so that it seems farther away.
class MotionParallex : public Component {
public:
    bool XAxis = true;
    bool YAxis = true;
    /// 0 stays with the level, 1 with the viewer.
    float Multiplier = 0.1f;
    /// The main camera when unset.
    Ref<GameObject> Viewer;

    void Start() override;
    /// Late, because a backdrop that trails the camera by a frame judders.
    void LateUpdate() override;

private:
    Vec2 prevViewerPos_{0, 0};
};
