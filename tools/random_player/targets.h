#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// A button that is on the screen.
struct Target {
    static constexpr char kPanel[] = "DeveloperPanel";

    /// The name of its window or sheet, or `kPanel`.
    std::string window;
    std::string name;
    Vec2 centre{0, 0};
    /// Whether a click would get through to it now.
    bool isExposed = false;

    /// "Window/Button", with numbered buttons under one name, and all of the panel's too.
    std::string Kind() const;
};

/// The topmost comes last.
std::vector<Target> VisibleTargets();

/// Whether the arrow keys would move the hero now.
bool IsLevelInPlay();
