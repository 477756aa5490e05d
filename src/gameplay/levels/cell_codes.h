#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/math.h"
#include "gameplay/levels/level_layout.h"

/// The tiles that one cell code asks for.
struct CellTiles {
    /// A `Dot` may come out as a coin or a big dot.
    enum class Item { None, Dot, Star, Goal, Bubble, OneWayBlocker, TempBlocker, Portal };
    enum class Wall { None, Inner, Deadly, Trap };

    bool floor = false;
    Item item = Item::None;
    Wall wall = Wall::None;
};

/// A cell code that no level can be built from; the message names the code and its place.
class CellCodeError : public std::runtime_error {
public:
    CellCodeError(std::string_view code, Cell cell, std::string_view problem);
};

/// The most droppers, and the widest gap in cells between them, that one code may ask for.
inline constexpr int kMaxBombDroppers = 100;
inline constexpr int kMaxBombSpread = 100;
/// Tiles lie within this many rows and columns, which bounds the memory and the time that a build takes.
inline constexpr int kMaxLevelSide = 2000;

/// Enters the code's entities into the layout and returns its tiles. An unknown code is an empty cell; a
/// malformed one throws `CellCodeError`.
CellTiles DecodeCell(LevelLayout& layout, std::string_view code, Cell cell);
