#pragma once

#include "engine/canvas/canvas_builder.h"

/// The edition's title on a crest of quills, 416 x 192 canvas units at scale 1.
GameObject& AddLogo(GameObject& parent, Vec2 position, Vec2 anchor, float scale);
