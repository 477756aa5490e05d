#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Self-running motions of a decoration: spin, pulse, sway, slide and fade-in. Each is off while its speed
/// or duration is 0. Times are in seconds and angles in degrees.
class SimpleEffects : public Component {
public:
    /// Concerns a scene that is edited without being played; in play the motions always run.
    bool RunInEditor = false;
    /// Before a slide that does not loop.
    float Delay = 0;

    /// Per second, about `RotateDir`; the world is flat, so only the z part of that axis shows.
    float RotateSpeed = 0;
    Vec3 RotateDir{0, 0, 1};

    float ScaleDuration = 0;
    /// The factor at the far end of the pulse; with `ScaleOnUpdate`, what is added to a scale of 1.
    float ScaleRange = 0;
    /// Pulses by the unscaled clock, in place of a tween.
    bool ScaleOnUpdate = false;
    Ease ScaleEase = Ease::InOutSine;

    float SemiRotateAngle = 0;
    float SemiRotateDuration = 0;

    Vec2 PostShift{0, 0};
    float PostShiftDuration = 0;
    /// Slides to both sides of its place.
    bool PosShiftDoubleSided = false;
    /// Otherwise it slides into its place once.
    bool PosShiftLoop = true;

    /// Only switches the fade-in on; its length is fixed.
    float FadeInDuration = 0;

    void StartAnim();
    /// Sways between the angle and its negative, unless it is swaying already.
    void StartSemiRotation(float semiRotateAngle, float semiRotateDuration);
    void StopSemiRotation() { semiRotateTween_.Kill(); }
    void StartAutoPosShift();

    void Start() override { StartAnim(); }
    void Update() override;

private:
    void StartFadeIn();

    Tween semiRotateTween_;
};
