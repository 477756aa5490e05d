#pragma once

#include <cmath>
#include <string>

namespace MathExtensions {

/// The remainder in [0, m) for a positive `m`.
inline int Mod(int val, int m) {
    return (val % m + m) % m;
}

inline float Mod(float val, float m) {
    return std::fmod(std::fmod(val, m) + m, m);
}

}  // namespace MathExtensions

namespace MathUtils {

/// The same angle in [0, 360) degrees.
float Clamp0360(float eulerAngles);
/// One sample of a normal distribution.
float GetNormalDistributionRandomNumber(float mean, float stdDev);
/// Throws outside 0 to 3999; 0 gives the empty text.
std::string ToRomanNumeral(int number);

}  // namespace MathUtils

/// Sign tests with a tolerance.
namespace FloatExtensions {

inline constexpr float kEpsilon = 1e-7f;

constexpr bool IsPositive(float val, float epsilon = kEpsilon) {
    return val > epsilon;
}

constexpr bool IsNegative(float val, float epsilon = kEpsilon) {
    return val < -epsilon;
}

constexpr bool IsNonPositive(float val, float epsilon = kEpsilon) {
    return val < epsilon;
}

constexpr bool IsNonNegative(float val, float epsilon = kEpsilon) {
    return val > -epsilon;
}

constexpr bool IsZero(float val, float epsilon = kEpsilon) {
    return IsNonPositive(val, epsilon) && IsNonNegative(val, epsilon);
}

}  // namespace FloatExtensions
