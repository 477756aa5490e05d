#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/levels/cell_codes.h"
#include "gameplay/levels/levels_csv.h"

inline constexpr std::array kFourWays{Direction::kUp, Direction::kRight, Direction::kDown, Direction::kLeft};

/// What a level is made of, read from its cell codes without a scene.
struct Board {
    struct Platform {
        std::vector<Cell> cells;
        /// Right or up.
        Cell axis;
    };

    /// A chaser or a row of bomb droppers: harmless until the player has crossed its trigger.
    struct Ambush {
        Cell trigger;
        std::unordered_set<Cell> range;
    };

    /// Throws `CellCodeError` for a malformed code.
    explicit Board(const RawLevelData& level);

    /// Whether there is floor with no shooter or expander on it.
    bool IsOpen(Cell cell) const { return open.contains(cell); }
    bool IsDeadly(Cell cell) const;
    CellTiles::Item ItemAt(Cell cell) const;

    LevelLayout layout;
    /// The corners of the floor's bounding box.
    Cell min{0, 0}, max{0, 0};
    std::unordered_map<Cell, CellTiles> tiles;
    std::unordered_set<Cell> open;
    /// The dots and stars, in reading order.
    std::vector<Cell> pickups;
    /// The diagonal towards the corner that each spring sits in.
    std::unordered_map<Cell, Cell> springs;
    std::unordered_map<Cell, Cell> portals;
    std::vector<Platform> platforms;
    std::vector<Ambush> ambushes;
    /// Where an enemy or a trap wall can kill, the flood and the ambushes aside.
    std::unordered_set<Cell> dangerous;
};

/// The cell's row and column within its level, counted from 1: "r12c5".
std::string PlaceName(Cell cell);
