/*
 * Turns a contact into the player's death only while armed.
 */
#include "gameplay/traps/spikes_enemy_trigger.h"

#include "gameplay/player/player_controller.h"

void SpikesEnemyTrigger::OnPlayerContact() {
    if (armed) PlayerController::instance().PlayerDie();
}
