/*
 * Calls `DieOrBounce` with false and, unless the player bounced, poses the player's visual root
 * relative to the wall.
 */
#include "gameplay/traps/deadly_wall_jello.h"

#include "gameplay/player/player_controller.h"

void DeadlyWallJello::HitByPlayer() {
    PlayerController& player = PlayerController::instance();
    const bool bounced = player.DieOrBounce(false);
    if (!bounced) player.SetVisualRoot(GetObject().Position() + PosOffset, RotationOffset, ScaleOffset);
}
