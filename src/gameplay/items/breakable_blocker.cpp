/*
 * Breaking hides the sprite, leaves the object in place and spawns the effect if one is set.
 */
#include "gameplay/items/breakable_blocker.h"

#include "engine/render/sprite_renderer.h"

void BreakableBlocker::Break() {
    Sprite->SetEnabled(false);
    if (Effect) Effect.Instantiate({.position = GetObject().Position()});
}
