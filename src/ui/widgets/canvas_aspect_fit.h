#pragma once

#include "engine/canvas/rect_transform.h"

enum class RectAxis { Horizontal, Vertical };

/// Gives its rectangle the shape of the screen, keeping its first size along one axis.
class CanvasAspectFit final : public Component {
public:
    bool UpdateDuringRun = false;
    RectAxis FixedAxis = RectAxis::Vertical;

    void Awake() override;
    void Update() override;

private:
    void Fit();

    Vec2 initialSize_{0, 0};
    Ref<RectTransform> rectTransform_;
};
