#pragma once

#include "engine/scene/component.h"

/// Beside the follow camera: centres a level that fits across the screen, and pans over a wider one only as
/// far as its outer walls, so that the player sees where a dash will end.
class LevelFraming final : public Component {
public:
    void Start() override;

private:
    void FrameLevel() const;
};
