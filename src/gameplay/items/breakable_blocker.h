#pragma once

#include "engine/scene/object_template.h"

class SpriteRenderer;

/// The look of a bubble, which stops every unit but the player.
class BreakableBlocker final : public Component {
public:
    /// Optional.
    ObjectTemplate Effect;
    Ref<SpriteRenderer> Sprite;

    void Break();
};
