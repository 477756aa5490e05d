#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

/// For `ThemeSO::deadlyWallBase`: spikes on each side that faces the floor, or a jelly that holds its victim.
ObjectTemplate MakeSpikedWall(const ThemeLook& look);
ObjectTemplate MakeJellyWall(const ThemeLook& look);

/// For `ThemeSO::TrapOverlayPrefab`: a socket on each side that faces the floor.
ObjectTemplate MakeTrapOverlay(const ThemeLook& look);

/// For `ThemeSO::TrapMovingSpike`: spears out of the wall, or jaws in the hero's cell. Their timing is alike.
ObjectTemplate MakeSpearTrap(const ThemeLook& look);
ObjectTemplate MakeSnapperTrap(const ThemeLook& look);
