/*
 * Puts the striking part into the attacked cell, turned along the attack, and then runs a timed
 * sequence that arms the trigger, disarms it, reports completion and destroys the object.
 */
#include "gameplay/traps/trap_wall_enemy.h"

#include <utility>

#include "engine/tween/tween.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/traps/spikes_enemy_trigger.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

namespace {

// For a player moving right, attacks up and down are mirrored, while one to the left is not.
bool IsMirrored(Cell playerDir, Cell attackDir) {
    return (playerDir == Direction::kRight && attackDir.y != 0) ||
           (playerDir == Direction::kDown && attackDir == Direction::kRight) ||
           (playerDir == Direction::kUp && attackDir == Direction::kLeft);
}

}  // namespace

void TrapWallEnemy::AttackTo(Vec2 target) {
    // The flag is not cleared again, because the sequence ends by destroying the object.
    if (std::exchange(animating_, true)) return;
    const Vec2 way = target - GetObject().Position();
    Root->SetPosition(target);
    Root->localRotation += DegreesFromUp(way);
    // Rounding turns the world offset into a cell that can equal a grid direction.
    if (IsMirrored(PlayerController::instance().currMoveDir(), glm::round(way))) Root->localScale.x *= -1;

    Sequence(*this)
        .AppendInterval(ArmDelay)
        .AppendCallback([this] {
            Trigger->armed = true;
            AudioSystem::Play("spikes-out", {.pos = GetObject().Position()});
        })
        .AppendInterval(DeadlyDuration)
        .AppendCallback([this] { Trigger->armed = false; })
        .AppendInterval(DestroyDelay)
        .AppendCallback([this] {
            Complete();
            GetObject().Destroy();
        });
}
