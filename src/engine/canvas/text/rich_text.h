#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// A stretch of text with one look.
struct TextRun {
    std::string text;
    bool bold = false;
    /// Nothing for the label's own colour.
    std::optional<Color> color = {};

    bool operator==(const TextRun&) const = default;
};

/// Splits a text at its tags, which nest: `<b>`, and `<color=...>` with #RGB, #RRGGBB, #RRGGBBAA or a plain
/// name. Anything else in angle brackets is text, and so is a closing tag that closes nothing.
std::vector<TextRun> ParseRichText(std::string_view markup);

/// The text without its tags.
std::string StripRichText(std::string_view markup);
