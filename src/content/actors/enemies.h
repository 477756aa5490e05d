#pragma once

#include "engine/scene/object_template.h"

class SnakeEnemy;
struct ThemeLook;

// Each enemy's collider is no larger than its drawn body. The look must outlast the template.

ObjectTemplate MakeFlyingEnemy(const ThemeLook& look);
ObjectTemplate MakeShooterEnemy(const ThemeLook& look);
ObjectTemplate MakeExpandingEnemy(const ThemeLook& look);
ObjectTemplate MakeFloodEnemy(const ThemeLook& look);
ObjectTemplate MakeChaserEnemy(const ThemeLook& look);
ObjectTemplate MakeBombDropEnemy(const ThemeLook& look);
TemplateOf<SnakeEnemy> MakeSnakeEnemy(const ThemeLook& look);
