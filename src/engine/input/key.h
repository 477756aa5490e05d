#pragma once

#include <optional>
#include <string_view>

/// A key of the keyboard. Letters and digits follow the player's layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Backquote,
    LShift, RShift, LCtrl, RCtrl, LAlt, RAlt,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::RAlt) + 1;

/// The name used in scripts and settings: the enumerator's, but "0" to "9" for the digits.
std::string_view KeyName(Key key);

/// The key of that name, in any letter case.
std::optional<Key> ParseKey(std::string_view name);
