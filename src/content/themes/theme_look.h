#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

/// The colours that a theme may change, each as 0xRRGGBB. Dangers and pickups keep theirs in every theme.
struct ThemeColors {
    std::uint32_t floor, floorTile;
    /// The outline of walls and decorations.
    std::uint32_t line;
    /// The inside of a wall.
    std::uint32_t body, bodyDark, bodyLight;
    /// A wall's border along the floor.
    std::uint32_t lining, liningDark, liningLight;
    std::uint32_t accent, accent2;
    /// The backdrop's two rows of hills.
    std::uint32_t far, near, nearLight;
    std::uint32_t skyTop, skyBottom;
    std::uint32_t quill, quillDark;
};

/// A folder of `assets/art/level`, and the colours in which its files are drawn.
struct ArtFolder {
    std::string name;
    ThemeColors drawnIn;
};

/// How one theme looks: where its drawings come from and which colours they get.
struct ThemeLook {
    /// The value of the configuration key "theme" that selects it.
    std::string name;
    ThemeColors colors;
    /// Searched in this order.
    std::vector<ArtFolder> folders;
    /// The middle of `scenery/far_once`, the far hills' drawing that stands once, such as a moon, in SVG
    /// units from the middle of `scenery/far` with y down; none for hills that have no such drawing.
    std::optional<Vec2> farOnceAt = std::nullopt;

    /// The first drawing with a name such as "hero/idle", in this theme's colours. Throws when there is none.
    ::Sprite Sprite(std::string_view spriteName) const;
};

/// The looks of all themes, "nature" first. They last for the whole run, so templates may refer to them.
const std::vector<ThemeLook>& ThemeLooks();

/// Throws for a name that no theme has.
const ThemeLook& ThemeLookNamed(std::string_view name);
