/*
 * Takes all its numbers from one generator, seeded by the system's random device on first use.
 */
#include "engine/core/random.h"

namespace Random {

float Value() {
    // The 24 bits that a float holds exactly.
    return static_cast<float>(Generator()() >> 40) / 0xFFFFFF;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int maxExclusive) {
    // Range(0, 3) draws 0, 1 or 2. An empty range returns first, as the distribution needs ordered
    // bounds.
    return maxExclusive <= min ? min : std::uniform_int_distribution(min, maxExclusive - 1)(Generator());
}

std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    return generator;
}

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

}  // namespace Random
