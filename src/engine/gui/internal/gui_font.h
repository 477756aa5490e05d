#pragma once

#include <optional>

#include <imgui.h>

#include "engine/render/texture_atlas.h"

/// The game's typeface in one weight and size, with a glyph sheet of its own so that it can be made in the
/// middle of a frame. Draw commands name it as their texture.
class GuiFont {
public:
    GuiFont(float pixelSize, bool bold);

    ImFontAtlas& Sheet() { return sheet_; }
    ImFont& Face() { return *sheet_.Fonts.front(); }
    /// Where the sheet lies in the atlas; it is copied there when it is missing.
    const AtlasRegion& RegionIn(TextureAtlas& atlas);

private:
    ImFontAtlas sheet_;
    std::optional<AtlasRegion> region_;
};
