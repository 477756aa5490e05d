/*
 * Destroys the touched object if it is flagged as a coin or a goal; otherwise contact does
 * nothing.
 */
#include "gameplay/items/collectible.h"

#include "engine/scene/game_object.h"

void Collectible::OnPlayerContact() {
    if (IsCoin || IsGoal) GetObject().Destroy();
}
