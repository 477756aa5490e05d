#pragma once

#include <bitset>
#include <limits>
#include <vector>

#include "levels/dash_rules.h"

/// Bit i stands for `Board::pickups[i]`.
using PickupSet = std::bitset<512>;

/// Every situation that a player can get into in a level, and the passages between them.
struct LevelGraph {
    static constexpr int kNever = std::numeric_limits<int>::max();
    /// The nodes that every graph has.
    static constexpr size_t kGoal = 0, kEndless = 1, kStart = 2;

    struct Edge {
        Passage::Kind kind;
        Cell dir;
        size_t to;
        PickupSet takes;

        /// Whether a way through the level may use it.
        bool IsPlay() const { return kind != Passage::Kind::Mishap; }
        int Dashes() const { return kind == Passage::Kind::Dash ? 1 : 0; }
    };

    struct Node {
        Cell cell{0, 0};
        bool isRiding = false;
        std::vector<Edge> edges;
        /// The fewest dashes; `kNever` where only a mishap leads here, or nothing leads to the goal.
        int fromStart = kNever;
        int toGoal = kNever;
        /// All that lies on some way from here to the goal.
        PickupSet ahead;
    };

    /// Throws when the level has too many pickups or situations to be searched.
    explicit LevelGraph(const Board& board);

    std::vector<Node> nodes;
    PickupSet allPickups;
};
