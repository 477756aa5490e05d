#pragma once

#include <cstdint>
#include <random>

/// The game's uniform random source; different in every run unless a test seeds it. Main thread only.
namespace Random {

/// In [0, 1], both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// The upper end excluded; `min` when the range is empty.
int Range(int min, int maxExclusive);

/// For the standard distributions and shuffles.
std::mt19937_64& Generator();
void Seed(std::uint64_t seed);

}  // namespace Random
