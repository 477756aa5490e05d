/*
 * Describes the prizes of the reward wheel by kind and amount, with a printable name for each
 * kind.
 */
#pragma once

#include <string_view>

enum class RewardType { None, Coins, Shield, Mystery };

constexpr std::string_view NameOf(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::Coins:
            return "Coins";
        case RewardType::Shield:
            return "Shield";
        case RewardType::Mystery:
            return "Mystery";
    }
    // Reached only by a value outside the enum.
    return "";
}

/// A prize, and one slice of the reward wheel.
struct SpinItem {
    RewardType Type = RewardType::None;
    int Amount = 0;
};
