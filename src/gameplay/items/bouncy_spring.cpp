/*
 * Turns a spring by quarter turns to fit its corner, and bounces it by a punch that first
 * completes the running one, so that swings do not add up.
 */
#include "gameplay/items/bouncy_spring.h"

#include "engine/tween/tweens.h"

void BouncySpring::SetData(bool top, bool right) {
    GetObject().SetRotation(top ? (right ? 0 : 90) : (right ? -90 : 180));
}

void BouncySpring::Bounce() {
    Tweens::KillAll(*MotionRoot, Completion::Complete);
    Tweens::PunchPosition(*MotionRoot, Punch, Duration, {.vibrato = Vibrato, .elasticity = Elasticity});
}
