#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/tile.h"
#include "services/audio/sound_config.h"

/// One look of the game: its tiles, templates, effects and sounds.
///
/// A tile's name carries the marker of its kind (see `TilesManager`). The root of an item's or an enemy's
/// template carries the component that the field is named for.
struct ThemeSO {
    ObjectTemplate Player;
    ObjectTemplate PlayerTrail;

    TilePtr Wall;
    /// Optional; without it, pockets inside the maze stay unfilled.
    TilePtr WallInner;
    TilePtr DeadlyWall;
    TilePtr TrapyWall;
    /// Optional; drawn below the walls.
    TilePtr WallUnder;
    bool WallUnderForDeadly = false;
    bool WallUnderForTrap = false;
    /// Lays `WallUnder` all around the level too.
    bool WallUnderEverywhere = false;
    TilePtr Floor;

    /// Optional; a `DeadlyWallBase` over each deadly wall.
    ObjectTemplate deadlyWallBase;
    /// A `TrapWallBase`, made for each attack of a trap wall.
    ObjectTemplate TrapMovingSpike;
    /// Optional; a `DeadlyWallBase` over each trap wall.
    ObjectTemplate TrapOverlayPrefab;

    TilePtr Dot;
    /// Optional; without it, dots are tiles only.
    ObjectTemplate DotPrefab;
    /// Optional; without it, there are no big dots.
    TilePtr BigDot;
    ObjectTemplate Star;
    ObjectTemplate Coin;
    ObjectTemplate Goal;
    ObjectTemplate BouncySpring;
    TilePtr Bubble;
    /// Optional; without it, bubbles are tiles only.
    ObjectTemplate BreakableBlockerPrefab;
    ObjectTemplate TempBlocker;
    TilePtr TempBlockerOpenTile;
    TilePtr TempBlockerWallTile;
    TilePtr Blocker1Directional;
    TilePtr Blocker1DirectionalWallTile;
    ObjectTemplate Portal;
    ObjectTemplate MovingPlatform;

    ObjectTemplate FlyingEnemy;
    ObjectTemplate ShooterEnemy;
    ObjectTemplate BombDropEnemy;
    ObjectTemplate ExpandingEnemy;
    ObjectTemplate FloodEnemy;
    ObjectTemplate ChaserEnemy;

    // All that follows is optional.
    /// Written to the configuration key `background`, which switches the backdrop.
    std::string background_val;
    Ref<GameObject> Background;
    Ref<GameObject> BackgroundParticleEffect;
    /// Scattered around the level.
    ObjectTemplate BackgroundPrefab;
    /// The decorations that grow to the left out of a wall, and up from the ground.
    ObjectTemplate LeftDecoPrefab;
    ObjectTemplate UpDecoPrefab;

    /// They replace "enemy-flying-touch" and "spikes-out" when they have a clip.
    SoundConfig FlyingEnemySound;
    SoundConfig TrapWallOutSound;
    bool PlayEatingSound = false;

    /// Each effect destroys itself when it is over.
    ObjectTemplate DotCollectEffect;
    ObjectTemplate BigDotCollectEffect;
    ObjectTemplate CoinCollectEffect;
    ObjectTemplate StarCollectedEffect;
    ObjectTemplate StartMoveEffect;
    ObjectTemplate EndMoveEffect;
    ObjectTemplate GoalReachEffect;
    ObjectTemplate PlayerDieEffect;
};
