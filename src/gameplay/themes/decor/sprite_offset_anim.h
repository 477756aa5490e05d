#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Scrolls the picture of the renderer beside it sideways, and of all that share its material.
class SpriteOffsetAnim : public Component {
public:
    /// Sprite widths per second.
    float Speed = 0;

    void Start() override;
    void Update() override;

private:
    Ref<Renderer> renderer_;
};
