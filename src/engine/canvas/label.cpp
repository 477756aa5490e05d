/*
 * Sets a rich text in its rectangle and draws it in up to three layers: shadow, outline and
 * letters. `Arrange` and `Draw` both go through `Layout`, which works anew only when the text or
 * its box differs from last time. For drawing, the scale on the screen decides the size of the
 * glyph pictures: exact for a steady label, stepped for one whose scale is changing.
 */
#include "engine/canvas/label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas/internal/glyph_cache.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/time.h"
#include "engine/render/sprite_batch.h"

namespace {

constexpr int kLargestPixelSize = 512;
constexpr float kSmallestAnimatedScale = 0.5f;

/// While a label grows or shrinks, a few sizes stand in for all those in between.
float SteppedScale(float scale) {
    // Steps are a factor of about 1.41 apart, and a picture is stretched by at most some 7 percent
    // before the next one is taken: 1.05 gives 1, while 1.1 gives 1.41. A scale of zero ends at
    // the lower limit.
    return std::max(std::exp2(std::ceil(std::log2(scale) * 2 - 0.2f) / 2), kSmallestAnimatedScale);
}

/// Draws the glyphs of one text, as often as it has layers.
class GlyphPainter {
public:
    GlyphPainter(SpriteBatch& batch, const DrawContext& context, const TextLayout& layout, float alignment,
                 float scale, bool steady)
        : batch_(batch), context_(context), layout_(layout), pixelsPerScreenUnit_(batch.PixelsPerUnit()) {
        // A font size of 32 at 2 pixels per unit and a scale of 1.1 gives 70 pixels when steady
        // and 91 while animated.
        const float wanted =
            layout.fontSize * pixelsPerScreenUnit_.y * (steady ? scale : SteppedScale(scale));
        pixelSize_ = std::clamp(static_cast<int>(std::lround(wanted)), 1, kLargestPixelSize);
        const Affine& toScreen = context.toScreen;
        // Neither turned nor mirrored, and scaled alike both ways.
        const bool upright = toScreen.xAxis.y == 0 && toScreen.xAxis.x > 0 &&
                             std::abs(toScreen.xAxis.x - toScreen.yAxis.y) < 1e-3f;
        // At the largest size the picture may have been capped and would have to be stretched, so
        // its pixels could not match those of the screen.
        if (steady && upright && pixelSize_ < kLargestPixelSize) {
            pixelPens_ = PixelPens(
                layout, {.corner = toScreen.Point(context.rect.min) * pixelsPerScreenUnit_,
                         .pixelsPerUnit = Vec2{toScreen.xAxis.x, toScreen.yAxis.y} * pixelsPerScreenUnit_,
                         .glyphPixels = pixelSize_,
                         .alignment = alignment});
        }
    }

    /// `offset` and `grow` are in font sizes.
    template <class ColorOf>
    void Paint(Vec2 offset, float grow, ColorOf colorOf) const {
        // The glyph cache counts outlines in half pixels: a width of 2 at font size 32 is 0.0625,
        // which at 64 pixels makes 8 halves, or 4 pixels.
        const int halfPixels = static_cast<int>(std::lround(2 * grow * static_cast<float>(pixelSize_)));
        // Whole pixels only, or the shadow would leave the pixel grid that the pens keep to.
        const Vec2 shift = glm::round(offset * static_cast<float>(pixelSize_));
        for (std::size_t i = 0; i < layout_.glyphs.size(); ++i) {
            const PlacedGlyph& placed = layout_.glyphs[i];
            const CachedGlyph& glyph =
                GlyphFor(batch_.Atlas(), {placed.character, placed.bold, pixelSize_, halfPixels});
            batch_.DrawRegion(glyph.region, {glyph.bounds.min + shift, glyph.bounds.max + shift},
                              GlyphToScreen(i), colorOf(placed) * context_.tint);
        }
    }

private:
    Affine GlyphToScreen(std::size_t glyph) const {
        // Glyph bounds are in pixels of the picture, so they are scaled back to canvas units
        // first: 32 / 64 is half a unit for each.
        if (pixelPens_.empty()) {
            return context_.toScreen * Affine::From(context_.rect.min + layout_.glyphs[glyph].pen, 0,
                                                    Vec2(layout_.fontSize / static_cast<float>(pixelSize_)));
        }
        // These pens already include `toScreen` and are in pixels, so only the step to screen
        // units remains.
        return Affine::From(pixelPens_[glyph] / pixelsPerScreenUnit_, 0, 1.0f / pixelsPerScreenUnit_);
    }

    SpriteBatch& batch_;
    const DrawContext& context_;
    const TextLayout& layout_;
    Vec2 pixelsPerScreenUnit_;
    int pixelSize_ = 0;
    /// Empty unless each pixel of a glyph lands on exactly one of the screen.
    std::vector<Vec2> pixelPens_;
};

}  // namespace

std::string Label::PlainText() const {
    return StripRichText(text);
}

// The fields are public and may change at any time, hence the comparison on every call. The result
// is overwritten when a later call finds a change.
const TextLayout& Label::Layout() {
    const TextBox box{.size = RectTransform::LocalRectOf(GetObject()).Size(),
                      .fontSize = fontSize,
                      .lineHeight = lineHeight,
                      .alignment = alignment,
                      .bold = bold,
                      .wrap = wrap && fit != TextFit::ResizeWidth,
                      .shrink = fit == TextFit::Shrink};
    if (text != laidOutText_ || box != laidOutBox_) {
        layout_ = LayOutText(text, box);
        laidOutText_ = text;
        laidOutBox_ = box;
    }
    return layout_;
}

void Label::Arrange() {
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect) return;
    if (fit == TextFit::ResizeWidth) rect->SetSize({Layout().size.x, rect->Size().y});
    if (fit == TextFit::ResizeHeight) rect->SetSize({rect->Size().x, Layout().size.y});
}

void Label::Draw(SpriteBatch& batch, const DrawContext& context) {
    // This call also brings `layout_` up to date for the painter below.
    if (Layout().glyphs.empty() || color.a <= 0) return;
    const float scale = std::max(glm::length(context.toScreen.xAxis), glm::length(context.toScreen.yAxis));
    // A label that was not drawn in the frame before counts as steady, so it appears at its exact
    // size. One drawn at scale 1 and in the next frame at 1.1 is animated; if it stays at 1.1, it
    // is steady again a frame later. This has to be read before both fields are overwritten.
    const bool steady = scale == lastDrawnScale_ || lastDrawnFrame_ + 1 != Time::FrameCount();
    lastDrawnScale_ = scale;
    lastDrawnFrame_ = Time::FrameCount();

    const GlyphPainter painter(batch, context, layout_, alignment.x, scale, steady);
    const Color fade = Colors::kWhite.WithAlpha(color.a);
    const float grow = outlineWidth / fontSize;
    if (shadowOffset != Vec2{0, 0}) {
        // The shadow is grown like the outline, so that it matches the whole shape, and comes
        // first to lie beneath it.
        painter.Paint(shadowOffset / fontSize, grow, [&](const PlacedGlyph&) { return shadowColor * fade; });
    }
    if (grow > 0) painter.Paint({0, 0}, grow, [&](const PlacedGlyph&) { return outlineColor * fade; });
    // A colour from a tag fades with the label's alpha, while `color` already contains it.
    painter.Paint({0, 0}, 0,
                  [&](const PlacedGlyph& glyph) { return glyph.color ? *glyph.color * fade : color; });
}
