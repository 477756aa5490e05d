/*
 * Converts between keys and their names, using the enumerator's value as the index into the table.
 * The assertion compares just the counts, so a new key must be put at the same place in both
 * lists.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Up", "Down", "Left", "Right",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Backquote", "LShift", "RShift", "LCtrl", "RCtrl", "LAlt", "RAlt",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

// Takes unsigned characters because tolower is undefined for negative ones, which bytes beyond
// ASCII can be.
bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

}  // namespace

std::string_view KeyName(Key key) {
    return kNames[static_cast<int>(key)];
}

std::optional<Key> ParseKey(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        // Lengths must agree as well, so "F1" does not match "F10".
        if (std::ranges::equal(kNames[i], name, SameLetter)) return static_cast<Key>(i);
    }
    return std::nullopt;
}
