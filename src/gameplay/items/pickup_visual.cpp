/*
 * Spawns the optional effect at the pickup's place, turned by the player's move, then hides the
 * sprite by deactivating its object.
 */
#include "gameplay/items/pickup_visual.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/player/player_controller.h"

void PickupVisual::Collected() {
    if (Effect) {
        Effect.Instantiate({.position = GetObject().Position(),
                            .rotation = PlayerController::instance().currMoveQuaternion()});
    }
    Sprite->GetObject().SetActive(false);
}
