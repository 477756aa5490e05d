/*
 * Defines the panel's paddings, greys and text styles as compile-time constants. Each named style
 * comes from Centred or FromLeft, so a change to one of these helpers reaches all the styles built
 * on it.
 */
#pragma once

#include "engine/gui/gui.h"
#include "engine/render/image_data.h"

/// The fixed look of the developer panel. Lengths are screen units.
namespace AdminUIStyle {

// ButtonSegment derives the margin of its fitted buttons from this too, so a change also resizes
// those.
inline constexpr int textPadding = 10;
inline constexpr int centeredTextPadding = 2;
inline constexpr int fontSize = 20;
inline constexpr int DefaultItemPadding = 5;
inline constexpr int DefaultFramePadding = 10;

constexpr GuiPadding Padding(int n) {
    return {n, n, n, n};
}

constexpr Color Grey(float level) {
    return {level, level, level, 1};
}

// Padding has to be defined above, because a constant's initializer can only call a constexpr
// function that is already defined.
inline constexpr GuiPadding ZeroPadding = Padding(0);

// The values go in by position, with bold before word wrap, so their order must follow GuiStyle's.
constexpr GuiStyle Centred(Color background, Color text, bool wordWrap = false) {
    return {background, text,    Padding(centeredTextPadding), GuiAlignment::MiddleCentre, fontSize,
            false,      wordWrap};
}

// Word wrap is not passed and keeps GuiStyle's default.
constexpr GuiStyle FromLeft(Color background, Color text, GuiAlignment alignment, bool bold = false) {
    return {background, text, {textPadding, textPadding, 2, 2}, alignment, fontSize, bold};
}

inline constexpr GuiStyle ButtonStyle = Centred(Grey(0.8f), Grey(0.2f));
// Differs from ButtonStyle only in its paler text.
inline constexpr GuiStyle DisabledButtonStyle = Centred(Grey(0.8f), Grey(0.5f));
inline constexpr GuiStyle ListSelectionItemStyle = Centred(Colors::kWhite, Colors::kBlack, /*wordWrap=*/true);
inline constexpr GuiStyle HeaderStyle =
    FromLeft(Colors::kClear, Colors::kBlack, GuiAlignment::MiddleLeft, /*bold=*/true);
inline constexpr GuiStyle LabelStyle = FromLeft(Colors::kClear, Colors::kBlack, GuiAlignment::MiddleLeft);
inline constexpr GuiStyle TextAreaStyle = FromLeft(Colors::kWhite, Colors::kBlack, GuiAlignment::UpperLeft);
inline constexpr GuiStyle ReadOnlyTextAreaStyle =
    FromLeft(Colors::kWhite, Grey(0.2f), GuiAlignment::UpperLeft);
inline constexpr GuiStyle TextFieldStyle = FromLeft(Colors::kWhite, Colors::kBlack, GuiAlignment::MiddleLeft);
// Differs from TextFieldStyle only in its background.
inline constexpr GuiStyle InvalidTextFieldStyle =
    FromLeft(Color::Hex(0xFF0000), Colors::kBlack, GuiAlignment::MiddleLeft);

/// A picture of one pixel.
ImageData CreateSolidColorTexture(Color color);
ImageData CreateSolidColorTexture(float red, float green, float blue, float alpha = 1);

}  // namespace AdminUIStyle
