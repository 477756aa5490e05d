/*
 * Starts tweens for the pulse, sway, slide and fade-in once, while the spin and the unscaled pulse
 * are worked out in every frame. `ScaleOnUpdate` decides which of the two pulses runs, so they
 * never both write the scale. Only the sway's tween is kept, which lets it be stopped and keeps a
 * second one from starting beside it.
 */
#include "gameplay/themes/decor/simple_effects.h"

#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFadeInSec = 2;

Tween BackAndForth(const Tween& tween, Ease ease = Ease::InOutSine) {
    return tween.SetLoops(Tween::kForever, LoopType::Yoyo).SetEase(ease);
}

}  // namespace

void SimpleEffects::StartAnim() {
    GameObject& object = GetObject();
    if (FadeInDuration > 0) StartFadeIn();
    if (ScaleDuration > 0 && ScaleRange > 0 && !ScaleOnUpdate) {
        // Started while time stands still, the pulse would have no length for ever after.
        const float timeScale = Time::Scale() > 0 ? Time::Scale() : 1;
        // The duration is multiplied by the time scale at the start: at 0.5, a duration of 2
        // becomes a tween of 1.
        BackAndForth(Tweens::Scale(object, object.localScale * ScaleRange, ScaleDuration * timeScale),
                     ScaleEase);
    }
    if (SemiRotateAngle > 0 && SemiRotateDuration > 0) StartSemiRotation(SemiRotateAngle, SemiRotateDuration);
    StartAutoPosShift();
}

void SimpleEffects::StartSemiRotation(float semiRotateAngle, float semiRotateDuration) {
    // A second start would add the angle to the rotation again and set two tweens against each
    // other.
    if (semiRotateTween_.IsActive()) return;
    // The sway begins at one end: from a rotation of 0 and an angle of 10, the object jumps to 10
    // and then swings to -10 and back.
    GetObject().localRotation += semiRotateAngle;
    semiRotateTween_ = BackAndForth(Tweens::Rotate(GetObject(), -semiRotateAngle, semiRotateDuration));
}

void SimpleEffects::StartAutoPosShift() {
    if (PostShiftDuration <= 0) return;
    GameObject& object = GetObject();
    // Worked out before the object is moved below: at place 5 with a shift of 2, a double-sided
    // slide runs from 3 to 7, a single-sided one from 5 to 7.
    const Vec2 shifted = object.localPosition + PostShift;
    if (PosShiftLoop) {
        if (PosShiftDoubleSided) object.localPosition -= PostShift;
        BackAndForth(Tweens::LocalMove(object, shifted, PostShiftDuration));
    } else {
        // `From` turns the tween round, so the object starts at the shifted position and ends at
        // its own place.
        Tweens::LocalMove(object, shifted, PostShiftDuration).From().SetEase(Ease::InOutSine).SetDelay(Delay);
    }
}

void SimpleEffects::Update() {
    if (RotateSpeed != 0 && RotateDir.z != 0) {
        // A tilted axis slows the visible spin: (0, 3, 4) has a normalized z of 0.8, so 80% of the
        // speed shows. The check for a z other than 0 also keeps a zero vector from being
        // normalized.
        GetObject().localRotation += glm::normalize(RotateDir).z * RotateSpeed * Time::Delta();
    }
    if (ScaleDuration > 0 && ScaleOnUpdate) {
        const float time = std::fmod(Time::UnscaledNow(), 2 * ScaleDuration) * 2;
        const float phase = time > 1 ? 2 - time : time;
        GetObject().localScale = Vec2(1 + Eased(ScaleEase, phase / ScaleDuration) * ScaleRange);
    }
}

void SimpleEffects::StartFadeIn() {
    Renderer* renderer = GetObject().FindInChildren<Renderer>();
    if (!renderer) return;
    // Set before the copy is made, so that the copy carries it too.
    renderer->GetMaterial().floats["_Blend"] = 1;
    // A copy, so that the others who share the material do not fade with it.
    const auto own = std::make_shared<Material>(*renderer->material);
    renderer->material = own;
    // The callback holds `own`, so the material lives as long as the tween may write to it.
    Tweens::Between(*renderer, own->floats[Material::kFinalAlpha], 1, kFadeInSec,
                    [own](float alpha) { own->floats[Material::kFinalAlpha] = alpha; });
}
