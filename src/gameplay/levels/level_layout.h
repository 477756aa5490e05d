#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"

/// A row of bomb droppers, centred on the cell that sets them off.
struct EnemyBomberData {
    Cell Trigger{0, 0};
    int Amount = 0;
    /// Cells from one dropper to the next.
    int Spread = 0;
};

/// A chaser or a snake.
struct EnemyPositionTriggerData {
    /// Where it starts; empty when the level names only its trigger.
    std::optional<Cell> Position;
    Cell Trigger{0, 0};
    Cell Dir = Direction::kNone;
    /// The number of walls that a snake crawls through.
    int N = 0;
};

struct DirectedCell {
    Cell cell;
    Cell direction;

    bool operator==(const DirectedCell&) const = default;
};

/// Values by the number in their cell codes, visited in the order in which the numbers first came up.
template <class T>
class KeyedGroups {
public:
    /// The value of that key, created empty if need be.
    T& operator[](int key) {
        const auto [position, isNew] = positions_.try_emplace(key, entries_.size());
        if (isNew) entries_.emplace_back(key, T{});
        return entries_[position->second].second;
    }

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<int, T>> entries_;
    std::unordered_map<int, std::size_t> positions_;
};

/// The cells of moving platforms, gathered into the rigid groups that move together.
class PlatformGroups {
public:
    /// Joins the earliest group that touches the cell by a side or a corner, or else opens a new group.
    void AddMovingPlatform(Cell cell);
    /// The first cell of a group is its leader.
    const std::vector<std::vector<Cell>>& Groups() const { return groups_; }

private:
    std::vector<std::vector<Cell>> groups_;
    std::unordered_map<Cell, std::size_t> groupOfCell_;
};

/// Where every entity of a level stands. Plain data that needs no scene.
struct LevelLayout {
    Cell PlayerCell{0, 0};
    Cell GoalCell{0, 0};
    /// `Dots` and `Coins` are drawn by lot when the level is built; decoding leaves them empty.
    std::vector<Cell> Dots;
    std::vector<Cell> Stars;
    std::vector<Cell> Coins;
    /// The bubbles.
    std::vector<Cell> BreakableBlockers;
    std::vector<Cell> VerticalFlyingEnemies;
    std::vector<Cell> HorizontalFlyingEnemies;
    std::vector<DirectedCell> ShooterEnemies;
    std::vector<Cell> ExpandingEnemies;
    std::optional<Cell> FloodEnemyPos;
    std::vector<EnemyBomberData> BombDropEnemies;
    KeyedGroups<EnemyPositionTriggerData> ChaserEnemies;
    KeyedGroups<std::vector<Cell>> Portals;
    KeyedGroups<EnemyPositionTriggerData> SnakeEnemies;
    std::vector<Cell> TempBlockers;
    /// The deadly walls.
    std::vector<Cell> FixedSpikes;
    /// The trap walls.
    std::vector<Cell> SpringySpikes;
    std::vector<Cell> DecorationArtifacts;
    PlatformGroups HorizontalMovingPlatformGroups;
    PlatformGroups VerticalMovingPlatformGroups;
    /// Springs that take their corner from the walls beside them.
    std::vector<Cell> AutoSprings;
    /// Springs with a diagonal direction that names their corner.
    std::vector<DirectedCell> DirSprings;
};
