#include "engine/canvas/label.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/internal/glyph_cache.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/core/time.h"
#include "engine/render/sprite_batch.h"

namespace {

constexpr int kLargestPixelSize = 512;
constexpr float kSmallestAnimatedScale = 0.5f;

/// While a label grows or shrinks, a few sizes stand in for all those in between.
float SteppedScale(float scale) {
    return std::max(std::exp2(std::ceil(std::log2(scale) * 2 - 0.2f) / 2), kSmallestAnimatedScale);
}

/// Draws the glyphs of one text, as often as it has layers.
class GlyphPainter {
public:
    GlyphPainter(SpriteBatch& batch, const DrawContext& context, const TextLayout& layout, float scale,
                 bool steady)
        : batch_(batch), context_(context), layout_(layout), pixelsPerScreenUnit_(batch.PixelsPerUnit()) {
        const float wanted =
            layout.fontSize * pixelsPerScreenUnit_.y * (steady ? scale : SteppedScale(scale));
        pixelSize_ = std::clamp(static_cast<int>(std::lround(wanted)), 1, kLargestPixelSize);
        const Affine& toScreen = context.toScreen;
        const bool upright = toScreen.xAxis.y == 0 && toScreen.xAxis.x > 0 &&
                             std::abs(toScreen.xAxis.x - toScreen.yAxis.y) < 1e-3f;
        onPixels_ = steady && upright && pixelSize_ < kLargestPixelSize;
    }

    /// `offset` and `grow` are in font sizes.
    template <class ColorOf>
    void Paint(Vec2 offset, float grow, ColorOf colorOf) const {
        const int halfPixels = static_cast<int>(std::lround(2 * grow * static_cast<float>(pixelSize_)));
        const Vec2 shift = glm::round(offset * static_cast<float>(pixelSize_));
        for (const PlacedGlyph& placed : layout_.glyphs) {
            const CachedGlyph& glyph =
                GlyphFor(batch_.Atlas(), {placed.character, placed.bold, pixelSize_, halfPixels});
            batch_.DrawRegion(glyph.region, {glyph.bounds.min + shift, glyph.bounds.max + shift},
                              GlyphToScreen(context_.rect.min + placed.pen), colorOf(placed) * context_.tint);
        }
    }

private:
    Affine GlyphToScreen(Vec2 pen) const {
        if (!onPixels_) {
            return context_.toScreen *
                   Affine::From(pen, 0, Vec2(layout_.fontSize / static_cast<float>(pixelSize_)));
        }
        const Vec2 pixel = glm::round(context_.toScreen.Point(pen) * pixelsPerScreenUnit_);
        return Affine::From(pixel / pixelsPerScreenUnit_, 0, 1.0f / pixelsPerScreenUnit_);
    }

    SpriteBatch& batch_;
    const DrawContext& context_;
    const TextLayout& layout_;
    Vec2 pixelsPerScreenUnit_;
    int pixelSize_ = 0;
    /// Whether each pixel of a glyph lands on exactly one of the screen.
    bool onPixels_ = false;
};

}  // namespace

std::string Label::PlainText() const {
    return StripRichText(text);
}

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
    if (Layout().glyphs.empty() || color.a <= 0) return;
    const float scale = std::max(glm::length(context.toScreen.xAxis), glm::length(context.toScreen.yAxis));
    const bool steady = scale == lastDrawnScale_ || lastDrawnFrame_ + 1 != Time::FrameCount();
    lastDrawnScale_ = scale;
    lastDrawnFrame_ = Time::FrameCount();

    const GlyphPainter painter(batch, context, layout_, scale, steady);
    const Color fade = Colors::kWhite.WithAlpha(color.a);
    const float grow = outlineWidth / fontSize;
    if (shadowOffset != Vec2{0, 0}) {
        painter.Paint(shadowOffset / fontSize, grow, [&](const PlacedGlyph&) { return shadowColor * fade; });
    }
    if (grow > 0) painter.Paint({0, 0}, grow, [&](const PlacedGlyph&) { return outlineColor * fade; });
    painter.Paint({0, 0}, 0,
                  [&](const PlacedGlyph& glyph) { return glyph.color ? *glyph.color * fade : color; });
}
