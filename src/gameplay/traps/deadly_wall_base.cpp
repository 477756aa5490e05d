/*
 * Hands a hit on the wall to the player's `DieOrBounce`, with its default argument.
 */
#include "gameplay/traps/deadly_wall_base.h"

#include "gameplay/player/player_controller.h"

void DeadlyWallBase::HitByPlayer() {
    PlayerController::instance().DieOrBounce();
}
