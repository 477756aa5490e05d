#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace StringExtensions {

inline bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}

template <std::same_as<std::optional<std::string>> Text>
bool IsNullOrEmpty(const Text& str) {
    return !str || str->empty();
}

/// Cuts a longer text to `maxLength` characters, `suffix` included; UTF-8 sequences stay whole.
std::string CapLength(std::string_view str, int maxLength, std::string_view suffix = " ...");
/// The text without white space at either end.
std::string_view Trim(std::string_view str);
/// Lower-cases the ASCII letters.
std::string ToLower(std::string_view str);
/// Upper-cases the ASCII letters.
std::string ToUpper(std::string_view str);
/// Form-style URL escaping: a blank becomes "+", any other reserved byte "%" and two hex digits.
std::string EscapeUrl(std::string_view str);

/// Splits at every one of the characters in `separators`.
std::vector<std::string> Split(std::string_view str, std::string_view separators, bool removeEmpty = false);
/// The texts before and after the first `c`, or the whole text alone.
std::vector<std::string> SplitOnce(std::string_view str, char c);
/// The texts before and after the last `c`, or the whole text alone.
std::vector<std::string> SplitLast(std::string_view str, char c);

/// Splits at commas. Empty parts are dropped before trimming, so a part of blanks survives as "".
std::vector<std::string> ParseAsStringArray(std::string_view str, bool trimSides = true,
                                            bool removeEmptyStrings = true);
/// Splits at commas and blanks; throws when a part is no number.
std::vector<int> ParseAsIntArray(std::string_view str);
std::vector<int64_t> ParseAsLongArray(std::string_view str);

/// The parsers allow white space around the value and one sign; anything else gives no value.
std::optional<int> ToInt(std::string_view str);
/// Only finite numbers parse.
std::optional<float> ToFloat(std::string_view str);
/// "True" or "False" in any letter case.
std::optional<bool> ToBool(std::string_view str);

}  // namespace StringExtensions
