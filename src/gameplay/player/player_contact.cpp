/*
 * Filters trigger entries by tag, so `OnPlayerContact` runs for the player's object only.
 */
#include "gameplay/player/player_contact.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"

void PlayerContact::OnTriggerEnter2D(Collider2D& other) {
    if (other.GetObject().tag == kPlayerTag) OnPlayerContact();
}
