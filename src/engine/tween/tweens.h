#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class GameObject;

/// Which way a rotation tween turns.
enum class Turn {
    Shortest,
    /// The whole difference, also beyond 360 degrees.
    Full,
};

/// Starts tweens. Each is owned by its first argument and reads its start value when it begins to play.
namespace Tweens {

Tween Value(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);
Tween Value(const Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
            float seconds);
Tween Value(const Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
            float seconds);
/// Feeds `set` the numbers between two fixed ends.
Tween Between(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);

/// Changes a float, `Vec2` or `Color` that is a member of `owner`.
template <class T>
Tween Field(const Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
    return Value(owner, std::function<T()>([&field] { return field; }),
                 std::function<void(T)>([&field](T value) { field = value; }), to, seconds);
}

/// Changes the `alpha` field of a component, or else the alpha of its `color`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    if constexpr (requires { target.alpha; }) {
        return Field(target, target.alpha, alpha, seconds);
    } else {
        return Field(target, target.color.a, alpha, seconds);
    }
}

/// To a world position.
Tween Move(GameObject& object, Vec2 to, float seconds);
Tween MoveY(GameObject& object, float to, float seconds);
Tween LocalMove(GameObject& object, Vec2 to, float seconds);
Tween LocalMoveX(GameObject& object, float to, float seconds);
Tween LocalMoveY(GameObject& object, float to, float seconds);
Tween Scale(GameObject& object, Vec2 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
Tween ScaleY(GameObject& object, float to, float seconds);
/// To a local rotation in degrees.
Tween Rotate(GameObject& object, float to, float seconds, Turn turn = Turn::Shortest);

/// A swing that dies down, or a jitter; both end on the start value.
struct Wobble {
    /// Changes of direction per second.
    int vibrato = 10;
    /// How far a punch swings to the opposite side, from 0 to 1.
    float elasticity = 1;
    /// Whether a shake grows weaker.
    bool fadeOut = true;
    /// Degrees by which each jerk of a shake may stray from going straight back.
    float randomness = 60;
};

Tween PunchPosition(GameObject& object, Vec2 punch, float seconds, Wobble wobble = {});
Tween PunchScale(GameObject& object, Vec2 punch, float seconds, Wobble wobble = {});
Tween PunchRotation(GameObject& object, float degrees, float seconds, Wobble wobble = {});
Tween ShakePosition(GameObject& object, Vec2 strength, float seconds, Wobble wobble = {});
Tween ShakeRotation(GameObject& object, float degrees, float seconds, Wobble wobble = {});

/// Kills every tween of that owner, except those inside a sequence.
void KillAll(const Object& owner, Completion completion = Completion::Skip);

/// For the frame loop.
void Update();
void Shutdown();

}  // namespace Tweens
