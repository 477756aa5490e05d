/*
 * Moves one segment through the level and counts the walls it enters, stopping it at the first one
 * beyond its allowance. The nest sets the data first and then starts the move, whose end hides the
 * segment.
 */
#include "gameplay/enemies/snake_node.h"

#include <utility>

#include "engine/physics/collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemies/snake_enemy.h"
#include "gameplay/player/player_controller.h"

namespace {

/// Long enough for the trail to fade.
constexpr float kLingerSec = 5;

}  // namespace

void SnakeNode::SetData(const Sprite& sprite, int skipWalls) {
    SpriteRenderer->sprite = sprite;
    skipWalls_ = skipWalls;
}

void SnakeNode::StartMove(Cell dir) {
    UnitInit();
    UnitDoMove(dir);
}

void SnakeNode::VisitCurrCellWalls(Cell cell, const Tile* tile) {
    // The starting cell is not counted, even if the nest sits in a wall.
    if (cellsMoved() == 0) return;
    // Only a step from open floor into a wall counts, so a thick wall counts once. With one wall
    // to skip, the cells wall, wall, open, wall stop the segment at the fourth.
    const bool wasInWall = std::exchange(inWall_, ShouldStopOnTile(cell, tile));
    if (!inWall_ || wasInWall) return;
    if (skipWalls_ > 0) {
        --skipWalls_;
    } else {
        UnitStopMovement();
    }
}

void SnakeNode::OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {
    if (isLast) Parent->StopCrawlSound();
    // The segment disappears and stops being deadly at once, while its object lives on for the
    // trail.
    SpriteRenderer->SetEnabled(false);
    Collider->SetEnabled(false);
    if (TrailEffect) TrailEffect->Stop();
    GetObject().DestroyAfter(kLingerSec);
}

void SnakeNode::OnPlayerContact() {
    PlayerController::instance().PlayerDie();
}
