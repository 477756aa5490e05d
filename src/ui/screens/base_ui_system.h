#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/canvas/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "foundation/bootstrap/singleton.h"
#include "ui/screens/busy_marker.h"
#include "ui/screens/tutorial_hand.h"
#include "ui/windows/v_window.h"

class Button;
class RectTransform;

/// How one step of the tutorial looks.
struct TutorialOptions {
    bool fadeIn = true;
    bool fadeOut = true;
    /// A factor on `TutorialOpacity`, for a step that does not fade in.
    float opacity = 1;
    TutorialHandOriendtation handOrient = TutorialHandOriendtation::Bottom;
    /// Optional: lifted with the target and drawn above it, such as a figure that stands on it.
    Ref<GameObject> companion;
};

/// The screen manager: shows and awaits windows, each named by its canvas, and runs the busy overlay, the
/// privacy notice and the tutorial's focus.
class BaseUISystem : public Singleton<BaseUISystem> {
public:
    /// Optional overlays: the hand that follows touches, and the one that is up while the app is busy.
    Ref<Canvas> HandCanvas;
    Ref<Canvas> BusyCanvas;
    Ref<Canvas> PrivacyNoticeCanvas;
    /// Hidden in record mode.
    Ref<GameObject> BannerAdBackground;
    /// `RVChosen` of the last window that `ShowAndWait` awaited.
    bool LastRVChosen = false;
    /// Whether `ShowAndWait` holds the time scale at 0.
    bool AutoFreezeTimeScale = true;

    /// Stretched over the window at full alpha, so it has to be translucent itself.
    Sprite TutorialBlur;
    float TutorialOpacity = 0.5f;
    /// This fade and the hand's are in unscaled seconds.
    float TutorialBlurDuration = 0.2f;
    TemplateOf<TutorialHand> TutorialHandPrefab;
    float TutorialHandFadeDuration = 0.2f;
    Ease TutorialBackgroundShowEase = Ease::Linear;
    Ease TutorialBackgroundHideEase = Ease::Linear;
    Ease TutorialHandShowEase = Ease::Linear;
    Ease TutorialHandHideEase = Ease::Linear;

    /// The in-level HUD, hidden in record mode.
    Ref<Canvas> gameHudCanvas;

    /// Opens a window and answers its close result; false at once when it is already shown.
    Task<bool> ShowAndWait(Ref<Canvas> canvas, bool waitForAnimation = true);
    /// The same, but also waits on a window that is already shown. `action` runs once the opening has begun.
    template <class T>
    Task<bool> ShowAndWait(Ref<Canvas> canvas, std::function<void(T&)> action = {},
                           bool waitForAnimation = true) {
        const auto initialise = [action](GameObject& object) {
            T& window = object.Get<T>();
            if (action) action(window);
        };
        return Show(canvas, initialise, waitForAnimation);
    }

    Task<> CloseAndWait(Ref<Canvas> canvas);
    Task<Ref<VWindow>> WaitForOpening(Ref<Canvas> canvas);
    Task<Ref<VWindow>> WaitForOpened(Ref<Canvas> canvas);
    Task<> WaitForOpenAndClose(Ref<Canvas> canvas);
    /// Finishes at the button's next click.
    Task<> WaitForClick(Button& btn);

    /// A marker that keeps the busy overlay up, or nothing without `show`.
    [[nodiscard]] std::optional<BusyMarker> Busy(bool show = true);
    bool IsBusy() const;
    void ShowBusy();
    void HideBusy();

    /// Makes the windows that are active now deaf to the pointer.
    void DisableUIInput();
    /// Gives the pointer back to exactly those, whether or not they are still active.
    void EnableUIInput();

    bool ShowScreensDuringRecordMode() const;

    /// Shows the privacy notice to a player who has to answer it; closing it grants consent.
    Task<> DoPrivacyNotice();

    /// Gives each item a row under `root`: reuses children in order, hides spare ones and makes missing ones.
    template <class Items, class Action>
    static void PopulateWithPrefabs(GameObject& root, const ObjectTemplate& rowTemplate, const Items& items,
                                    Action action) {
        const std::vector<GameObject*> rows = root.Children();
        std::size_t used = 0;
        for (const auto& item : items) {
            if (used < rows.size()) {
                rows[used]->SetActive(true);
                action(*rows[used++], item);
            } else {
                action(rowTemplate.Instantiate({.parent = &root}), item);
            }
        }
        for (; used < rows.size(); ++used) rows[used]->SetActive(false);
    }

    /// One step of the tutorial: blurs `root` but for `target`, points the hand at the target's button and
    /// waits for its next click; a button that cannot be pressed is skipped. An unfinished step is cleared
    /// first. The target is lifted where it stands, so let its window finish opening.
    Task<> TutorialAction(Ref<GameObject> root, Ref<GameObject> target, TutorialOptions options = {});
    /// The same, waiting for `task` instead.
    Task<> TutorialAction(Ref<GameObject> root, Ref<GameObject> target, Task<> task,
                          TutorialOptions options = {});

    /// Lifts the target above a blur over `parent`; fails while another element is lifted.
    Task<> TutorialFocusElement(Ref<GameObject> parent, Ref<GameObject> target, bool fadeIn = true,
                                float opacity = 1, Ref<GameObject> companion = {});
    /// Puts the element back and hides the blur, if `nonce` is that of the newest step.
    Task<> TutorialClearFocus(int nonce, bool animate);
    Task<> StartHandGesture(Ref<GameObject> parent, Ref<RectTransform> rt, TutorialHandOriendtation orient);
    /// Hides the hand, if `nonce` is that of the newest step.
    Task<> StopHandGesture(int nonce, bool animate);

    void Start() override;

private:
    /// Where the element that is lifted above the blur belongs.
    struct Focus {
        Ref<GameObject> originalTarget;
        Ref<GameObject> originalElementParent;
        int originalTargetSiblingIndex = 0;
        Vec2 originalLocalPosition;
        Vec2 originalLocalScale;
        Vec2 liftedScale = {1, 1};
        Vec2 originalSizeDelta = {0, 0};
        /// Goes back where it stands on the screen.
        Ref<GameObject> companion;
        Ref<GameObject> companionParent;
        int companionSiblingIndex = 0;
    };

    Task<bool> Show(Ref<Canvas> canvas, std::function<void(GameObject&)> initialise, bool waitForAnimation);
    void EnterRecordMode();
    void SetHudShown(bool shown);

    Task<> FadeHand(bool show);
    Image& PlaceBlur(GameObject& parent, float opacity);
    void Lift(GameObject& target, const Ref<GameObject>& companion);
    void PutBack();

    std::vector<Ref<Canvas>> deafCanvases_;

    Ref<GameObject> tutorialBackgroundGO_;
    std::optional<Focus> focus_;
    int tutorialNonce_ = 0;
    Ref<TutorialHand> tutorialHand_;
    Tween tutorialBackgroundTween_;
    Tween tutorialHandTween_;
};
