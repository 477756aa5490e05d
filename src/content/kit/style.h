#pragma once

#include <string_view>

#include "engine/canvas/label.h"
#include "engine/render/sprite.h"

/// The pieces that every window is composed from, so that they all look like one game.
namespace Kit {

/// Every outline.
inline constexpr Color kInk = Color::Hex(0x2b1b2e);
/// Text on a panel, and its quieter form.
inline constexpr Color kText = Color::Hex(0x5a3426);
inline constexpr Color kFaintText = Color::Hex(0x8f6b4e);
/// A row or a hollow on a panel.
inline constexpr Color kWell = Color::Hex(0xf3dfb4);
/// A plate that carries dark text.
inline constexpr Color kCream = Color::Hex(0xfff0cf);
/// What dims the screen behind a window.
inline constexpr Color kShade = Color::Hex(0x1c1230, 0.7f);
inline constexpr Color kGold = Color::Hex(0xffcf33);
inline constexpr Color kGreen = Color::Hex(0x5fd03f);
inline constexpr Color kBlue = Color::Hex(0x45b1f5);
inline constexpr Color kRed = Color::Hex(0xff5273);
inline constexpr Color kPurple = Color::Hex(0x9b62e8);
inline constexpr Color kGrey = Color::Hex(0xa79db8);

/// Green is the main action, blue any other, yellow an offer, red leaving, grey what cannot be had.
enum class Tone { Green, Blue, Yellow, Red, Purple, Grey };

/// The drawing "ui/<name>".
Sprite Icon(std::string_view name);
/// A drawing in the three shades of one tone, repainted in those of another.
Sprite Retoned(const Sprite& sprite, Tone drawnIn, Tone tone);

/// The nine-slice face of a button; it needs at least 64 x 68 units.
Sprite ButtonFace(Tone tone);

/// Bold with an outline: readable on anything.
TextStyle Heading(float fontSize, Color color = Colors::kWhite);
/// Dark wrapped text for a panel.
TextStyle Body(float fontSize = 32, Vec2 alignment = {0.5f, 0.5f});

}  // namespace Kit
