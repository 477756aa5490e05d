#pragma once

#include <cstdint>
#include <map>

/// Colour-for-colour substitutions in a drawing, each colour written as 0xRRGGBB.
using Palette = std::map<std::uint32_t, std::uint32_t>;
