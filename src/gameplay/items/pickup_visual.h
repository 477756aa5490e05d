#pragma once

#include "engine/scene/object_template.h"

class SpriteRenderer;

/// The look of something that the player takes in passing.
class PickupVisual : public Component {
public:
    /// Optional; it is turned so that its up points along the player's move.
    ObjectTemplate Effect;
    Ref<SpriteRenderer> Sprite;

    /// Shows the effect and deactivates the sprite's object.
    void Collected();
};
