/*
 * Runs a tutorial step: the target leaves its parent and hangs under a blur laid over the window,
 * a hand points at it, and both are cleared once the awaited task ends. `focus_` holds the way
 * back and is set only while an element is lifted. Each step of `TutorialAction` raises
 * `tutorialNonce_`; the clean-up compares its own number before and after its fade, so an old step
 * leaves the blur and hand of a newer one alone.
 */
#include <stdexcept>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_system.h"
#include "engine/tween/tweens.h"
#include "ui/screens/base_ui_system.h"
#include "ui/tween/tween_extensions.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace {

/// The hand reaches in from the right; further out than this, in canvas units, it would leave the screen.
constexpr float kMirrorHandBeyondX = 230;
/// Under a target lower than this it has no room to stand, and leans over by that many degrees.
constexpr float kLeanHandBelowY = -520;
constexpr float kHandLean = 42;

Button& ButtonOf(const Ref<GameObject>& target) {
    if (Button* button = target->FindInChildren<Button>()) return *button;
    throw std::invalid_argument("The tutorial target '" + target->name + "' has no active button");
}

Vec2 HandPoint(const RectTransform& rect, TutorialHandOriendtation orient) {
    switch (orient) {
        case TutorialHandOriendtation::Center:
            return RectTransformExtensions::GetWorldCenterPosition(rect);
        case TutorialHandOriendtation::Bottom:
            return RectTransformExtensions::GetWorldCenterBottomPosition(rect);
        case TutorialHandOriendtation::Top:
            return RectTransformExtensions::GetWorldCenterTopPosition(rect);
    }
    throw std::out_of_range("orient");
}

/// Completes the fade in `slot` and puts a new one, to fully shown or fully clear, in its place.
Task<> Refade(Tween& slot, Image& image, bool show, float seconds, Ease ease) {
    // The old fade jumps to its end value here, before the new start is set. The other way round,
    // a show that interrupts a show would start at 0 and be thrown to 1.
    Tween(slot).Kill(Completion::Complete);
    image.color.a = show ? 0 : 1;
    slot = Tweens::Fade(image, show ? 1 : 0, seconds).SetEase(ease).SetUnscaled();
    return TweenExtensions::GetAwaiter(slot);
}

}  // namespace

Task<> BaseUISystem::TutorialAction(Ref<GameObject> root, Ref<GameObject> target, TutorialOptions options) {
    Button& button = ButtonOf(target);
    // The click is listened for from here on, before anything has faded in, so an early click
    // counts and the step ends as soon as both fades are over.
    if (button.interactable) co_await TutorialAction(root, target, WaitForClick(button), options);
}

Task<> BaseUISystem::TutorialAction(Ref<GameObject> root, Ref<GameObject> target, Task<> task,
                                    TutorialOptions options) {
    // Looked up first, so a target without a button throws before the step that is still up is
    // disturbed.
    const Ref<RectTransform> buttonRect = ButtonOf(target).GetObject().Get<RectTransform>();
    // `TutorialFocusElement` throws while `focus_` is set, so an unfinished step is put back here.
    // When its own task ends later, its number is out of date and its clean-up does nothing.
    if (focus_) PutBack();
    const int nonce = ++tutorialNonce_;

    // Held and not awaited yet, so that the blur and the hand fade in together; `handStop` below
    // does the same for the way out.
    const Task<> focus =
        TutorialFocusElement(root, target, options.fadeIn, options.opacity, options.companion);
    co_await StartHandGesture(root, buttonRect, options.handOrient);
    co_await focus;
    co_await task;

    const Task<> handStop = StopHandGesture(nonce, true);
    co_await TutorialClearFocus(nonce, options.fadeOut);
    co_await handStop;
}

Task<> BaseUISystem::TutorialFocusElement(Ref<GameObject> parent, Ref<GameObject> target, bool fadeIn,
                                          float opacity, Ref<GameObject> companion) {
    if (focus_) {
        throw std::logic_error("Cannot start a new tutorial fade while the previous one hasn't finished");
    }
    // A window that has only just opened is not laid out yet.
    CanvasSystem::Arrange(*parent);
    // Has to come before `Lift`, which hangs the target under the blur object.
    Image& blur = PlaceBlur(*parent, opacity);
    Lift(*target, companion);
    if (fadeIn) {
        co_await Refade(tutorialBackgroundTween_, blur, true, TutorialBlurDuration,
                        TutorialBackgroundShowEase);
    }
}

Task<> BaseUISystem::TutorialClearFocus(int nonce, bool animate) {
    const Ref<GameObject> blur = tutorialBackgroundGO_;
    if (!blur || !blur->ActiveSelf() || nonce != tutorialNonce_) co_return;
    if (!focus_) throw std::invalid_argument("originalElementParent is null");
    // Comes before the fade and the switch-off, since the element still hangs under the blur and
    // would vanish with it.
    PutBack();
    if (animate) {
        co_await Refade(tutorialBackgroundTween_, blur->Get<Image>(), false, TutorialBlurDuration,
                        TutorialBackgroundHideEase);
    }
    // A new step may have taken over the same blur during the fade: step 1 then finds the number
    // at 2 and leaves the blur on.
    if (nonce == tutorialNonce_) blur->SetActive(false);
}

Task<> BaseUISystem::StartHandGesture(Ref<GameObject> parent, Ref<RectTransform> rt,
                                      TutorialHandOriendtation orient) {
    const Vec2 point = HandPoint(*rt, orient);
    if (!tutorialHand_) tutorialHand_ = TutorialHandPrefab.Instantiate({.parent = parent.Get()});
    GameObject& hand = tutorialHand_->GetObject();
    hand.SetParent(parent.Get(), Keep::LocalPose);
    hand.SetActive(true);
    tutorialHand_->SetData(orient);
    hand.SetPosition(point);
    // At x = 300 the hand is mirrored, at x = 230 it is not yet.
    hand.localScale = {point.x > kMirrorHandBeyondX ? -1 : 1, 1};
    const bool leans = orient == TutorialHandOriendtation::Bottom && point.y < kLeanHandBelowY;
    // The lean follows the mirroring: a bottom point at (0, -600) gives 42 degrees, one at (300,
    // -600) gives -42.
    hand.localRotation = leans ? kHandLean * hand.localScale.x : 0;
    // Has to follow the scale, turn and position above, because it measures the hand as it stands
    // and tries other poses from there.
    tutorialHand_->MoveOffTexts(*parent, *rt);
    co_await FadeHand(true);
}

Task<> BaseUISystem::StopHandGesture(int nonce, bool animate) {
    const Ref<TutorialHand> hand = tutorialHand_;
    if (!hand || !hand->GetObject().ActiveSelf() || nonce != tutorialNonce_) co_return;
    if (animate) co_await FadeHand(false);
    if (nonce == tutorialNonce_) hand->GetObject().SetActive(false);
}

Task<> BaseUISystem::FadeHand(bool show) {
    // Needs one of the hand's pictures to be active, which `SetData` sees to; without one
    // `ActiveImage` gives null.
    const Ref<Image> picture = tutorialHand_->ActiveImage();
    return Refade(tutorialHandTween_, *picture, show, TutorialHandFadeDuration,
                  show ? TutorialHandShowEase : TutorialHandHideEase);
}

Image& BaseUISystem::PlaceBlur(GameObject& parent, float opacity) {
    if (!tutorialBackgroundGO_) {
        Image& image = AddStretched(parent, "TUTORIAL_BLUR").Add<Image>(TutorialBlur);
        // Over a window that fills the screen the dimming goes on over the bars beside the picture, as a
        // window's shade does.
        image.fillsBars = true;
        tutorialBackgroundGO_ = image.GetObject();
    }
    // A fade left from the step before would go on writing over the alpha set below.
    Tween(tutorialBackgroundTween_).Kill(Completion::Complete);
    GameObject& blur = *tutorialBackgroundGO_;
    blur.SetParent(&parent, Keep::LocalPose);
    blur.localScale = {1, 1};
    blur.Get<RectTransform>().Stretch();
    blur.SetActive(true);
    Image& image = blur.Get<Image>();
    // Shows only in a step without a fade-in, since `Refade` starts at 0 and runs to 1. An opacity
    // of 0.5 and a factor of 0.8 give 0.4.
    image.color.a = TutorialOpacity * opacity;
    return image;
}

void BaseUISystem::Lift(GameObject& target, const Ref<GameObject>& companion) {
    // Noted before the move, which changes the parent and the sibling index.
    focus_ = Focus{.originalTarget = target,
                   .originalElementParent = target.Parent(),
                   .originalTargetSiblingIndex = target.SiblingIndex(),
                   .originalLocalPosition = target.localPosition,
                   .originalLocalScale = target.localScale};
    // A companion without a parent stays where it is: `PutBack` would find no place to return it
    // to and destroy it.
    const bool liftsCompanion = companion && companion->Parent();
    if (liftsCompanion) {
        focus_->companion = companion;
        focus_->companionParent = companion->Parent();
        focus_->companionSiblingIndex = companion->SiblingIndex();
    }
    // Measured while the element still has its own parent to stretch against.
    const Vec2 size = RectTransform::LocalRectOf(target).Size();
    target.SetParent(tutorialBackgroundGO_.Get());
    // Read after the move, which may change the local scale. If 1 became 0.5 and is still 0.5 in
    // `PutBack`, 1 comes back; if a tween has left 1.2, that stays.
    focus_->liftedScale = target.localScale;
    // An element that stretches would otherwise take its size from the blur.
    if (RectTransform* rect = RectTransform::Of(target)) {
        focus_->originalSizeDelta = rect->sizeDelta;
        rect->SetSize(size);
    }
    // Follows the target, so that as the later sibling it is drawn above it.
    if (liftsCompanion) companion->SetParent(tutorialBackgroundGO_.Get());
}

void BaseUISystem::PutBack() {
    // Needs a set `focus_`. It is emptied first, so nothing counts as lifted after the early
    // returns below either.
    const Focus focus = *std::exchange(focus_, std::nullopt);
    if (GameObject* companion = focus.companion.Get()) {
        if (!focus.companionParent) {
            companion->Destroy();
        } else {
            companion->SetParent(focus.companionParent.Get());
            companion->SetSiblingIndex(focus.companionSiblingIndex);
        }
    }
    if (!focus.originalTarget) return;
    GameObject& target = *focus.originalTarget;
    // With its old parent gone the element has nowhere to return to, and left alone it would stay
    // under the blur.
    if (!focus.originalElementParent) return target.Destroy();

    // A scale that a tween has set meanwhile stands.
    const Vec2 scale = target.localScale == focus.liftedScale ? focus.originalLocalScale : target.localScale;
    target.SetParent(focus.originalElementParent.Get());
    target.SetSiblingIndex(focus.originalTargetSiblingIndex);
    // The pose is written after `SetParent`, which may change the local values to suit the new
    // parent.
    target.localPosition = focus.originalLocalPosition;
    target.localScale = scale;
    if (RectTransform* rect = RectTransform::Of(target)) rect->sizeDelta = focus.originalSizeDelta;
}
