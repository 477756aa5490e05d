/*
 * Creates the tweens and runs them frame by frame. Whatever is animated is packed into a `Vec4`
 * with a getter and a setter, so one kind of value timeline serves numbers, vectors and colours.
 * Constructing the `Tween` puts its timeline into the shared list, which `Update` plays and then
 * tidies. Timelines taken over by a sequence leave that list, as the sequence then holds and plays
 * them. Callbacks may start or kill tweens at any moment, which shapes how the list is walked.
 */
#include "engine/tween/tweens.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/internal/timeline.h"

namespace {

using detail::ValueTimeline;

// In order of creation, which is also the order of playing. Ended timelines stay until the next
// `Update` removes them.
std::vector<std::shared_ptr<detail::Timeline>> timelines;

Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}

Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}

Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Vec2(value);
    } else {
        return {value.x, value.y, value.z, value.w};
    }
}

template <class T>
Tween Start(const Object& owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds,
            ValueTimeline::Path path = {}) {
    // The getter is not called here but at the first show, so a delayed tween starts from the
    // value found after its delay.
    return Tween(std::make_shared<ValueTimeline>(
        owner.Id(), [get = std::move(get)] { return Pack(get()); },
        [set = std::move(set)](Vec4 value) { set(Unpack<T>(value)); }, Pack(to), seconds, std::move(path)));
}

template <class T>
Tween StartOnField(const Object& owner, T& field, T to, float seconds, ValueTimeline::Path path) {
    // Both lambdas refer to the field itself, so it must live as long as `owner` does; once the
    // owner is gone, the timeline no longer touches it.
    return Start<T>(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds,
        std::move(path));
}

Tween MoveAlong(GameObject& object, int axis, float to, float seconds) {
    const auto set = [&object, axis](float value) {
        // Reads the position afresh and changes one axis, so that tweens on the two axes can run
        // together.
        Vec2 position = object.Position();
        position[axis] = value;
        object.SetPosition(position);
    };
    return Start<float>(object, [&object, axis] { return object.Position()[axis]; }, set, to, seconds);
}

/// Goes from the start value through the offsets that `offsetAt(swing, strengthLeft)` gives, and back.
template <class T, class OffsetAt>
Tween Swing(GameObject& object, T& field, float seconds, int vibrato, OffsetAt offsetAt) {
    // A vibrato of 10 over 0.5 seconds gives 5 legs. Two is the least that can go out and come
    // back.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // The first and last offsets stay zero, which brings the value back to its start. With 5 legs
    // the four between get strengths of 1, 0.8, 0.6 and 0.4.
    std::vector<Vec4> offsets(legs + 1, Vec4(0));
    for (int swing = 0; swing + 1 < legs; ++swing) {
        offsets[swing + 1] = offsetAt(swing, 1 - static_cast<float>(swing) / static_cast<float>(legs));
    }
    // Takes copies, because the path outlives this call; `offsetAt` is used up before it returns.
    const auto path = [offsets, legs](Vec4 from, Vec4, float progress) {
        const float along = Clamp01(progress) * static_cast<float>(legs);
        // At progress 1 `along` equals `legs`, and the limit keeps `leg + 1` within the offsets.
        const int leg = std::min(static_cast<int>(along), legs - 1);
        const float amount = Eased(Ease::InOutSine, along - static_cast<float>(leg));
        return from + glm::mix(offsets[leg], offsets[leg + 1], amount);
    };
    // The field's present value merely fills the place of a target, which the path ignores.
    return StartOnField(object, field, field, seconds, path);
}

template <class T>
Tween Punch(GameObject& object, T& field, T punch, float seconds, Tweens::Wobble wobble) {
    return Swing(object, field, seconds, wobble.vibrato, [&](int swing, float strengthLeft) {
        // Even swings follow the punch and odd ones go against it, scaled by elasticity. A punch
        // of 10 with elasticity 0.5 and 5 legs visits 10, -4, 6 and -2 before it returns to 0.
        return Pack(punch) * strengthLeft * (swing % 2 == 0 ? 1 : -Clamp01(wobble.elasticity));
    });
}

template <class T>
Tween Shake(GameObject& object, T& field, T strength, float seconds, Tweens::Wobble wobble) {
    float heading = Random::Range(0.0f, 360.0f);
    const auto offsetAt = [&](int, float strengthLeft) {
        // Turns about half way round each time, so that the swings cross the start; randomness is
        // the greatest deviation in degrees. The headings are drawn when the tween is made, so its
        // loops repeat the same shake.
        heading += 180 + Random::Range(-wobble.randomness, wobble.randomness);
        // The product is taken number by number. A rotation fills just the first one, so it swings
        // by the cosine of the heading.
        return Pack(strength) * Pack(Rotated({1, 0}, heading)) * (wobble.fadeOut ? strengthLeft : 1);
    };
    // Spaces the swings evenly, where the default ease would crowd them at the beginning.
    return Swing(object, field, seconds, wobble.vibrato, offsetAt).SetEase(Ease::Linear);
}

}  // namespace

void detail::Autoplay(std::shared_ptr<Timeline> timeline) {
    timelines.push_back(std::move(timeline));
}

namespace Tweens {

Tween Value(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Start(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(const Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
            float seconds) {
    return Start(owner, std::move(get), std::move(set), to, seconds);
}

Tween Value(const Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
            float seconds) {
    return Start(owner, std::move(get), std::move(set), to, seconds);
}

Tween Between(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The constant getter makes the tween start at `from`, whatever the setter's target holds.
    return Start<float>(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(GameObject& object, Vec2 to, float seconds) {
    return Start<Vec2>(
        object, [&object] { return object.Position(); },
        [&object](Vec2 position) { object.SetPosition(position); }, to, seconds);
}

Tween MoveY(GameObject& object, float to, float seconds) {
    return MoveAlong(object, 1, to, seconds);
}

Tween LocalMove(GameObject& object, Vec2 to, float seconds) {
    return Field(object, object.localPosition, to, seconds);
}

Tween LocalMoveX(GameObject& object, float to, float seconds) {
    return Field(object, object.localPosition.x, to, seconds);
}

Tween LocalMoveY(GameObject& object, float to, float seconds) {
    return Field(object, object.localPosition.y, to, seconds);
}

Tween Scale(GameObject& object, Vec2 to, float seconds) {
    return Field(object, object.localScale, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) {
    return Scale(object, Vec2(to), seconds);
}

Tween ScaleY(GameObject& object, float to, float seconds) {
    return Field(object, object.localScale.y, to, seconds);
}

Tween Rotate(GameObject& object, float to, float seconds, Turn turn) {
    if (turn == Turn::Full) return Field(object, object.localRotation, to, seconds);
    return StartOnField(object, object.localRotation, to, seconds, [](Vec4 from, Vec4 end, float progress) {
        // `DeltaAngle` need not equal `end - from`, so the last moment sets the given angle itself
        // and the field ends on the number asked for.
        return progress == 1 ? end : Pack(from.x + DeltaAngle(from.x, end.x) * progress);
    });
}

Tween PunchPosition(GameObject& object, Vec2 punch, float seconds, Wobble wobble) {
    return Punch(object, object.localPosition, punch, seconds, wobble);
}

Tween PunchScale(GameObject& object, Vec2 punch, float seconds, Wobble wobble) {
    return Punch(object, object.localScale, punch, seconds, wobble);
}

Tween PunchRotation(GameObject& object, float degrees, float seconds, Wobble wobble) {
    return Punch(object, object.localRotation, degrees, seconds, wobble);
}

Tween ShakePosition(GameObject& object, Vec2 strength, float seconds, Wobble wobble) {
    return Shake(object, object.localPosition, strength, seconds, wobble);
}

Tween ShakeRotation(GameObject& object, float degrees, float seconds, Wobble wobble) {
    return Shake(object, object.localRotation, degrees, seconds, wobble);
}

void KillAll(const Object& owner, Completion completion) {
    // Walks a copy, since callbacks run by a kill may add to the list. Nested timelines are left
    // to their sequence, which may have another owner.
    for (const auto& timeline : std::vector(timelines)) {
        if (timeline->owner == owner.Id() && !timeline->nested) timeline->Kill(completion);
    }
}

void Update() {
    // Tweens started by a callback begin in the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        // Fetched by index in each round, because a callback that starts a tween can move the
        // list's storage; the timeline itself stays where it is.
        detail::Timeline* timeline = timelines[i].get();
        if (timeline->nested) continue;
        const float seconds = timeline->unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            // While time stands still nothing moves, except that a tween without length, such as
            // an empty sequence, can still complete.
            const bool moves = !timeline->paused && (seconds > 0 || timeline->Duration() == 0);
            if (timeline->IsActive() && moves) timeline->Advance(seconds);
        } catch (...) {
            Log::Exception(std::current_exception());
            // An exception ends this timeline alone, and the others still get their turn in this
            // frame.
            timeline->Kill(Completion::Skip);
        }
    }
    std::erase_if(timelines, [](const auto& timeline) {
        // Active nested timelines are dropped unharmed, since the steps of their sequence keep
        // them alive.
        if (timeline->IsActive()) return timeline->nested;
        // Does nothing to one that has already ended; one that merely lost its owner is ended here
        // and lets go of its callbacks.
        timeline->Kill(Completion::Skip);
        return true;
    });
}

void Shutdown() {
    for (const auto& timeline : std::exchange(timelines, {})) {
        // Must come before the kill: `End` runs `onKill` only while the owner is alive.
        timeline->owner = {};
        timeline->Kill(Completion::Skip);
    }
}

}  // namespace Tweens
