#pragma once

#include <array>
#include <span>
#include <string_view>

enum class PowerupType { Shield, Magnet, Freeze, CoinAddict };

/// The names of the kinds in the order of their values. They are part of the preference keys.
inline std::span<const std::string_view> PowerupNames(PowerupType) {
    static constexpr std::array<std::string_view, 4> kNames{"Shield", "Magnet", "Freeze", "CoinAddict"};
    return kNames;
}
