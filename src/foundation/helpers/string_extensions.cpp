/*
 * Cuts, trims, splits, escapes and parses text without keeping state. Lengths are counted in UTF-8
 * characters, while splitting and case changes work on bytes. The array parsers build on `Split`,
 * and number parsing is left to `NumberText`.
 */
#include "foundation/helpers/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/number_text.h"

namespace StringExtensions {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character. The two
    // bytes of "é" thus count once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CharacterCount(std::string_view str) {
    return static_cast<int>(std::ranges::count_if(str, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view str, int count) {
    for (size_t i = 0; i < str.size(); ++i) {
        // The count drops only at the start of a character, so the cut never falls inside a
        // sequence: two characters of "héllo" are three bytes. A count of 0 or less gives an empty
        // view.
        if (StartsCharacter(str[i]) && count-- <= 0) return str.substr(0, i);
    }
    return str;
}

std::vector<std::string> SplitAt(std::string_view str, size_t position) {
    // Callers can tell a missing separator by the single element.
    if (position == std::string_view::npos) return {std::string(str)};
    return {std::string(str.substr(0, position)), std::string(str.substr(position + 1))};
}

template <class Number>
std::vector<Number> ParseAsNumberArray(std::string_view str,
                                       std::optional<Number> (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    // Comma and blank each separate, so "1, 2" has an empty part between them, which must be
    // dropped before parsing.
    for (const std::string& part : Split(str, ", ", true)) {
        const auto number = parse(part);
        if (!number) throw std::invalid_argument("'" + part + "' is not a whole number");
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::string CapLength(std::string_view str, int maxLength, std::string_view suffix) {
    if (CharacterCount(str) <= maxLength) return std::string(str);
    // Shortening the suffix first keeps the remaining length from going negative when `maxLength`
    // is smaller than the suffix. "Hello world" capped at 8 with " ..." keeps four characters:
    // "Hell ...".
    suffix = FirstCharacters(suffix, maxLength);
    return std::string(FirstCharacters(str, maxLength - CharacterCount(suffix))).append(suffix);
}

std::string_view Trim(std::string_view str) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = str.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return "";
    // The result is a view into the caller's text and must not outlive it.
    return str.substr(first, str.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view str) {
    std::string lower(str);
    for (char& c : lower) {
        // Bytes of multi-byte characters lie outside this range and stay as they are, whatever the
        // locale.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string ToUpper(std::string_view str) {
    std::string upper(str);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return upper;
}

std::string EscapeUrl(std::string_view str) {
    constexpr std::string_view kKept = "-_.~*()";
    std::string escaped;
    // Unsigned, because `std::isalnum` is undefined for negative values. It also makes "é" come
    // out as "%c3%a9".
    for (const unsigned char c : str) {
        if (c == ' ') {
            escaped += '+';
        } else if ((c < 0x80 && std::isalnum(c)) || kKept.find(static_cast<char>(c)) != kKept.npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02x}", c);
        }
    }
    return escaped;
}

std::vector<std::string> Split(std::string_view str, std::string_view separators, bool removeEmpty) {
    std::vector<std::string> parts;
    // `<=` lets a trailing separator yield a last empty part: "a,b," gives "a", "b" and "". An
    // empty text gives one empty part, unless those are removed.
    for (size_t start = 0; start <= str.size();) {
        // Without a further separator `end` is the text's size, and the next `start` passes it and
        // ends the loop.
        const size_t end = std::min(str.find_first_of(separators, start), str.size());
        if (end > start || !removeEmpty) parts.emplace_back(str.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> SplitOnce(std::string_view str, char c) {
    return SplitAt(str, str.find(c));
}

std::vector<std::string> SplitLast(std::string_view str, char c) {
    return SplitAt(str, str.rfind(c));
}

std::vector<std::string> ParseAsStringArray(std::string_view str, bool trimSides, bool removeEmptyStrings) {
    std::vector<std::string> parts = Split(str, ",", removeEmptyStrings);
    if (trimSides) {
        for (std::string& part : parts) part = std::string(Trim(part));
    }
    return parts;
}

std::vector<int> ParseAsIntArray(std::string_view str) {
    return ParseAsNumberArray(str, NumberText::ParseInt);
}

std::vector<int64_t> ParseAsLongArray(std::string_view str) {
    return ParseAsNumberArray(str, NumberText::ParseLong);
}

std::optional<int> ToInt(std::string_view str) {
    return NumberText::ParseInt(str);
}

std::optional<float> ToFloat(std::string_view str) {
    return NumberText::ParseFloat(str);
}

std::optional<bool> ToBool(std::string_view str) {
    // " TRUE " therefore reads as true.
    const std::string word = ToLower(Trim(str));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace StringExtensions
