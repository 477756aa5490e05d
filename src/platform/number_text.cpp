/*
 * Converts numbers to and from text without regard to the locale, with one template behind all the
 * parsers.
 */
#include "platform/number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    // The last position is inclusive, hence the 1: in " 42 " the number spans 1 to 2, which makes
    // two characters.
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    // `from_chars` accepts a minus but no plus. "+5" is read as "5", while "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12px", is refused; `isfinite` turns away "inf" and "nan", which
    // `from_chars` reads as floats.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

namespace NumberText {

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string Format(float value) {
    return fmt::to_string(value);
}

std::string Format(double value) {
    return fmt::to_string(value);
}

double Widen(float value) {
    // Infinity and NaN do not parse, and so are widened directly.
    return ParseDouble(Format(value)).value_or(value);
}

}  // namespace NumberText
