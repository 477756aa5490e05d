#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text_layout.h"

/// What gives way when a text and its rectangle differ in size.
enum class TextFit {
    /// The letters get smaller until they fit.
    Shrink,
    Overflow,
    /// The rectangle takes the width of the text.
    ResizeWidth,
    /// The rectangle takes the height of the text.
    ResizeHeight,
};

/// The look of a text. Lengths are canvas units, and shrink with the letters.
struct TextStyle {
    float fontSize = 32;
    Color color = {};
    bool bold = false;
    /// Where in the rectangle the text sits, such as `Anchor::kLeft`.
    Vec2 alignment = Anchor::kCentre;
    bool wrap = false;
    TextFit fit = TextFit::Shrink;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.25f;
    float outlineWidth = 0;
    Color outlineColor = Colors::kBlack;
    /// Zero for no shadow; y points up.
    Vec2 shadowOffset = {0, 0};
    Color shadowColor = Colors::kBlack.WithAlpha(0.35f);
};

/// A text in its object's rectangle, with every field of `TextStyle` as its own. It lets the pointer through.
class Label final : public CanvasElement, public TextStyle {
public:
    /// UTF-8, with the tags that `ParseRichText` knows.
    std::string text;

    Label() = default;
    explicit Label(std::string content, const TextStyle& style = {})
        : TextStyle(style), text(std::move(content)) {}

    /// The text as it reads, without its tags.
    std::string PlainText() const;
    /// The text as it is set in the present rectangle.
    const TextLayout& Layout();

    void Arrange() override;
    void Draw(SpriteBatch& batch, const DrawContext& context) override;

private:
    std::string laidOutText_;
    TextBox laidOutBox_;
    TextLayout layout_;
    /// These tell whether its scale is being animated.
    float lastDrawnScale_ = 0;
    std::int64_t lastDrawnFrame_ = -1;
};
