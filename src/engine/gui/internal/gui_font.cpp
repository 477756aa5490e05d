#include "engine/gui/internal/gui_font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas/internal/font.h"

namespace {

/// The library sizes a font by its whole line, which in this typeface is that many font sizes.
constexpr float kLineHeight = 1.25f;
/// Thin strokes would fade away in a small window.
constexpr float kInkBoost = 1.3f;

}  // namespace

GuiFont::GuiFont(float pixelSize, bool bold) {
    ImFontConfig config;
    config.SizePixels = std::max(std::round(pixelSize * kLineHeight), 1.0f);
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    config.RasterizerMultiply = kInkBoost;
    sheet_.Flags |= ImFontAtlasFlags_NoMouseCursors;

    if (const std::string_view file = Font::Get(bold).FileBytes(); !file.empty()) {
        sheet_.AddFontFromMemoryTTF(const_cast<char*>(file.data()), static_cast<int>(file.size()),
                                    config.SizePixels, &config);
    } else {
        sheet_.AddFontDefault();
    }
    sheet_.Build();
    sheet_.SetTexID(this);
}

const AtlasRegion& GuiFont::RegionIn(TextureAtlas& atlas) {
    if (region_ && atlas.Holds(*region_)) return *region_;
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    sheet_.GetTexDataAsAlpha8(&coverage, &width, &height);
    ImageData image(width, height);
    for (Pixel& pixel : image.pixels) pixel = {255, 255, 255, *coverage++};
    return region_.emplace(atlas.Add(image));
}
