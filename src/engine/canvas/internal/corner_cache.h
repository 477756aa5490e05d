#pragma once

#include "engine/render/texture_atlas.h"

/// A white quarter disc with its middle in the lower right corner, at least that many pixels in radius.
/// `softShare` is the part of the radius over which its edge fades.
AtlasRegion CornerFor(TextureAtlas& atlas, float pixelRadius, float softShare);
