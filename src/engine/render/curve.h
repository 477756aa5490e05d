#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/tween/ease.h"

/// A value that changes over time, given by keys in rising order of time. It holds still beyond the ends.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool IsEmpty() const { return keys_.empty(); }

    /// `fallback` when there are no keys.
    T At(float time, T fallback = {}) const {
        if (keys_.empty()) return fallback;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& from = keys_[i - 1];
            const Key& to = keys_[i];
            if (time >= to.time) continue;
            return Between(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
        }
        return keys_.back().value;
    }

private:
    static Color Between(Color from, Color to, float amount) { return Mix(from, to, amount); }
    static auto Between(auto from, auto to, float amount) { return from + (to - from) * amount; }

    std::vector<Key> keys_;
};

/// Colours over times from 0 to 1; white without keys.
using Gradient = Curve<Color>;
