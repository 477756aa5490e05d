/*
 * Wraps angles, draws normally distributed numbers and writes Roman numerals, keeping no state of
 * its own.
 */
#include "foundation/helpers/math_utils.h"

#include <numbers>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/random.h"

namespace MathUtils {
namespace {

/// In [0, 1): a draw of 1 would put a zero under the logarithm.
float DrawBelowOne() {
    // `fmod(1, 1)` is 0, while a draw below 1 passes unchanged.
    return std::fmod(Random::Value(), 1.0f);
}

}  // namespace

float Clamp0360(float eulerAngles) {
    // -90 becomes 270, and 360 becomes 0.
    return MathExtensions::Mod(eulerAngles, 360.0f);
}

float GetNormalDistributionRandomNumber(float mean, float stdDev) {
    // Box-Muller transform: one draw gives the radius, a second the angle. `1 - draw` lies in (0,
    // 1], so the logarithm stays finite.
    const float radius = std::sqrt(-2 * std::log(1 - DrawBelowOne()));
    const float angle = 2 * std::numbers::pi_v<float> * (1 - DrawBelowOne());
    return mean + stdDev * radius * std::sin(angle);
}

std::string ToRomanNumeral(int number) {
    // Must stay in descending order with the subtractive pairs: 1994 takes M, CM, XC, IV.
    static constexpr std::pair<int, std::string_view> kSymbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");
    std::string numeral;
    for (const auto& [value, symbol] : kSymbols) {
        for (; number >= value; number -= value) numeral += symbol;
    }
    return numeral;
}

}  // namespace MathUtils
