/*
 * Turns a tween's time into its progress. Each shape is written as its ease-in curve, and `Eased`
 * makes the out and in-out forms by mirroring it. The shape is computed from the number of the
 * `Ease` value, so both enums must keep the same order, with three entries to a shape.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// After `Linear`, `Ease` lists these shapes in this order, each as in, out and in-out.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// A drop and three ever lower hops, each a parabola.
float BounceOut(float t) {
    const float x = t * 2.75f;
    // Is 1 at both edges, so that neighbouring arcs meet, and dips between them: the second arc
    // falls to 0.75 at x = 1.5.
    const auto hop = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float EaseIn(Shape shape, float t, float overshoot) {
    switch (shape) {
        case Shape::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Shape::Quad:
            return t * t;
        case Shape::Cubic:
            return t * t * t;
        case Shape::Quart:
            return std::pow(t, 4.0f);
        case Shape::Quint:
            return std::pow(t, 5.0f);
        case Shape::Expo:
            return std::exp2(10 * (t - 1));
        case Shape::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        case Shape::Back:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float time, float overshoot) {
    // The ends are set here because not every curve meets them: `Expo` gives about 0.001 at 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // `InOutCubic` is 9, so the index is 8: 8 / 3 = 2 is `Cubic`, and 8 % 3 = 2 is in-out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float t) { return EaseIn(static_cast<Shape>(index / 3), t, overshoot); };
    switch (index % 3) {
        case 0:
            return in(time);
        case 1:
            return 1 - in(1 - time);
        default:
            // For `InOutQuad` at 0.75 this is 1 - 0.25 / 2 = 0.875.
            return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}
