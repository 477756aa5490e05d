#pragma once

#include "engine/scene/component.h"

/// Shows in its object's label the frame rate and the longest frame of the last half second.
class FrameRateReadout final : public Component {
public:
    void Update() override;

private:
    int frames_ = 0;
    float elapsedSec_ = 0;
    float longestSec_ = 0;
};
