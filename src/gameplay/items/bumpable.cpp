/*
 * Shakes an object's rotation and position by two tweens that run side by side. Both classes first
 * complete the object's running tweens, so that a new shake does not start from a pose in
 * mid-swing. Bumpable also restores the pose that Start recorded.
 */
#include "gameplay/items/bumpable.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void Bumpable::Start() {
    originalPos_ = GetObject().localPosition;
    originalRotation_ = GetObject().localRotation;
}

Task<> Bumpable::Bump() {
    GameObject& object = GetObject();
    Tweens::KillAll(object, Completion::Complete);
    // Without a fade-out the shake can end off its starting angle, so the callback sets the
    // recorded one.
    Tweens::ShakeRotation(object, BumpStrength, BumpDuration,
                          {.vibrato = 1, .fadeOut = false, .randomness = 1})
        .OnComplete([&object, rotation = originalRotation_] { object.localRotation = rotation; });
    Tweens::ShakePosition(object, Vec2(BumpStrength), BumpDuration, {.vibrato = 1, .randomness = 1})
        .OnComplete([&object, position = originalPos_] { object.localPosition = position; });
    // Makes this a coroutine; the tweens play on after it ends.
    co_return;
}

void Bumpable2::Bump() {
    GameObject& object = GetObject();
    Tweens::KillAll(object, Completion::Complete);
    Tweens::ShakeRotation(object, rot_strength, rot_duration,
                          {.vibrato = rot_vibrato, .fadeOut = rot_fadeOut, .randomness = rot_randomness});
    Tweens::ShakePosition(object, pos_strength, pos_duration,
                          {.vibrato = pos_vibrato, .fadeOut = pos_fadeOut, .randomness = pos_randomness});
}
