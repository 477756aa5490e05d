/*
 * Finds a theme by name and fetches its drawings in its own colours. A sprite is looked for in the
 * theme's folders in turn, so a folder further on fills the gaps of those before it, and the one
 * found is recoloured from its folder's palette to the theme's.
 */
#include "content/themes/theme_look.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/palette.h"

namespace {

using Role = std::uint32_t ThemeColors::*;

/// The sky is no drawing, so its colours are not among these.
constexpr Role kDrawnRoles[] = {
    &ThemeColors::floor,       &ThemeColors::floorTile, &ThemeColors::line,    &ThemeColors::body,
    &ThemeColors::bodyDark,    &ThemeColors::bodyLight, &ThemeColors::lining,  &ThemeColors::liningDark,
    &ThemeColors::liningLight, &ThemeColors::accent,    &ThemeColors::accent2, &ThemeColors::far,
    &ThemeColors::near,        &ThemeColors::nearLight, &ThemeColors::quill,   &ThemeColors::quillDark,
};

Palette Recolouring(const ThemeColors& from, const ThemeColors& to) {
    Palette palette;
    for (const Role role : kDrawnRoles) {
        // Roles with equal colours are left out, so a folder drawn in the theme's own colours gets
        // an empty palette. If two changed roles share a source colour, the later one in
        // kDrawnRoles decides.
        if (from.*role != to.*role) palette[from.*role] = to.*role;
    }
    return palette;
}

}  // namespace

Sprite ThemeLook::Sprite(std::string_view spriteName) const {
    for (const ArtFolder& folder : folders) {
        const ::Sprite drawing(fmt::format("level/{}/{}", folder.name, spriteName));
        if (drawing.Exists()) return drawing.WithPalette(Recolouring(folder.drawnIn, colors));
    }
    throw std::runtime_error(fmt::format("The theme '{}' has no sprite '{}'", name, spriteName));
}

const ThemeLook& ThemeLookNamed(std::string_view name) {
    for (const ThemeLook& look : ThemeLooks()) {
        if (look.name == name) return look;
    }
    throw std::invalid_argument(fmt::format("There is no theme '{}'", name));
}
