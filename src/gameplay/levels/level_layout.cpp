/*
 * Sorts platform cells into groups as they arrive.
 */
#include "gameplay/levels/level_layout.h"

#include <algorithm>

void PlatformGroups::AddMovingPlatform(Cell cell) {
    // One past the last index stands for "no neighbour yet"; neighbours in groups 2 and 0 give 0.
    std::size_t group = groups_.size();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const auto neighbour = groupOfCell_.find(cell + Cell{dx, dy});
            if (neighbour != groupOfCell_.end()) group = std::min(group, neighbour->second);
        }
    }
    if (group == groups_.size()) groups_.emplace_back();
    groups_[group].push_back(cell);
    groupOfCell_.emplace(cell, group);
}
