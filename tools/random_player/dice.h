/*
 * Draws numbers, chances and choices from one generator, so that the same seed and the same order
 * of calls repeat a run.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

/// The random player's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(generator_); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    std::uint64_t NewSeed() { return generator_(); }

    // The choices must not be empty, since the range would then run from 0 to -1.
    template <class Choices>
    auto Pick(const Choices& choices) {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

    // Listing a value twice doubles its chance.
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return Pick(choices);
    }

    /// An index into the weights.
    std::size_t Weighted(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(generator_);
    }

private:
    std::mt19937_64 generator_;
};
