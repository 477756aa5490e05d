#pragma once

#include "engine/render/sprite.h"
#include "gameplay/player/player_contact.h"
#include "gameplay/units/unit.h"

class Collider2D;
class ParticleSystem;
class SnakeEnemy;
class SpriteRenderer;

/// One deadly segment of a snake. It crawls through a number of walls and vanishes in the next.
class SnakeNode final : public Unit, public PlayerContact {
public:
    Ref<SnakeEnemy> Parent;
    Ref<::SpriteRenderer> SpriteRenderer;
    Ref<Collider2D> Collider;
    /// Optional.
    Ref<ParticleSystem> TrailEffect;
    bool isLast = false;

    void SetData(const Sprite& sprite, int skipWalls);
    void StartMove(Cell dir);

private:
    void VisitCurrCellWalls(Cell cell, const Tile* tile) override;
    void VisitNextCellWalls(Cell /*cell*/, const Tile* /*tile*/) override {}
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;
    void OnPlayerContact() override;

    /// Walls still to pass.
    int skipWalls_ = 0;
    bool inWall_ = false;
};
