/*
 * Turns base prices into coin amounts through two configuration values, so a change of
 * `economy_mult` or `economy_modulo` moves all amounts together. The configuration is read on each
 * call and nothing is cached.
 */
#include "gameplay/themes/theme_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/edition/v.h"

namespace {

constexpr int kStandardPrice = 200;
constexpr int kLivesRefillPrice = 1000;

int EconomyModulo() {
    const int modulo = V::Conf().economy_modulo;
    if (modulo > 0) return modulo;
    // Kept for the whole run, because the prices may be asked for often and each call would log
    // the error again.
    static bool reported = false;
    if (!std::exchange(reported, true)) {
        Log::Error(fmt::format("economy_modulo must be positive, but is {}; using 1", modulo));
    }
    // Avoids a division by 0 in the caller.
    return 1;
}

}  // namespace

namespace ThemeUtils {

int GetEconomyCoinsAmount(int amount) {
    const int modulo = EconomyModulo();
    // Counts in steps of the modulo: 200 coins times 1.1 with a modulo of 50 are 4.4 steps, which
    // round to 4 and give 200.
    const float steps = V::Conf().economy_mult * static_cast<float>(amount) / static_cast<float>(modulo);
    constexpr double kLimit = std::numeric_limits<int>::max();
    // Multiplied and clamped as a double, which holds the largest int exactly; converting a value
    // beyond the range of int would be undefined.
    return static_cast<int>(std::clamp(double{std::nearbyint(steps)} * modulo, -kLimit, kLimit));
}

int FreeCoinsAmount() {
    return GetEconomyCoinsAmount(kStandardPrice);
}

int ShieldCost() {
    return GetEconomyCoinsAmount(kStandardPrice);
}

int ChestdCost() {
    return GetEconomyCoinsAmount(kStandardPrice);
}

int ReviveCost() {
    return GetEconomyCoinsAmount(kStandardPrice);
}

int LivesRefillCost() {
    return GetEconomyCoinsAmount(kLivesRefillPrice);
}

std::string DotsName() {
    if (V::Conf().theme == "nature") return "leaves";
    return V::Conf().theme == "candy" ? "chocolate bars" : "dots";
}

}  // namespace ThemeUtils
