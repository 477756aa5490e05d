#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "foundation/state/state_property.h"

class Toggle;
class WindowAnimation;
class WindowPartsAnim;

enum class VWindowState { Closed, Opening, Opened, Closing };

/// The base of every window: a component on a canvas object, opened by activating that object. Its close
/// result is true when the player took its main action. An override of a hook calls the base version.
///
/// From the moment a close or a hide begins until the next opening, nothing on the canvas takes clicks.
class VWindow : public Component {
public:
    /// The windows whose objects are active, in order of activation.
    static std::vector<Ref<VWindow>> ActiveWindows;
    /// Whether a window stops the pointer in the middle of the screen, where the level is played; the level
    /// then takes neither swipes nor keys. A window holds it until the frame after its close begins, so that
    /// a key pressed with the closing click is dropped too.
    static bool AnyHoldsTheScreen();

    bool PlayOpenCloseSounds = true;
    /// Whether the player chose the rewarded video in this showing.
    bool RVChosen = false;
    /// The result of the last close.
    bool closeWithActionDone = false;
    VWindowState state = VWindowState::Closed;

    /// Starts to close. A second close joins the first, whose result stands.
    void Close(bool actionDone = false);
    /// The same; finishes when the window is hidden.
    Task<> CloseAwait(bool actionDone = false);

    /// The close result, as soon as the close begins or only once the window is hidden.
    Task<bool> WaitForClose(bool withAnimation);
    /// Finishes at once while the window is opening or open, else when it next begins to open.
    Task<> WaitForOpening();
    /// Finishes at once while the window is open, else when its open animations next end.
    Task<> WaitForOpened();

    /// Hands the result to whoever waits, ahead of the close itself.
    void ReleaseCloseAwaitable(bool actionDone);
    /// Plays the close sound and animations and hides the window; `state` and the result are left alone.
    Task<> AnimateAndDisableWindow();
    /// Shows a rewarded video and closes with, and answers, whether the reward is granted.
    Task<bool> AwaitRewardedAdAndClose(std::string source);

    /// Keeps a toggle and a stored flag equal for as long as the toggle lives.
    static void BindToggleWithState(Toggle& toggle, BoolStateProperty& property);

    /// Owns the routines, tweens and subscriptions of this showing, which end when the object is deactivated:
    /// `co_await EndWith(Showing());`. A routine that goes on after its own close must not bind to it.
    const Object& Showing() const { return showing_; }
    /// True from the moment a close or a hide begins until the next opening.
    bool IsLeaving() const { return leaving_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Called after the close animation, once the object is inactive.
    virtual void OnClosed() {}

private:
    Task<> PlayOpening();
    Task<> PlayHiding();
    void FinishHiding();
    /// Deactivates the object and hands over the promise of those who wait for that.
    std::optional<CompletionSource<>> Hide();
    void SetLeaving(bool leaving);
    void PlaySound(const char* name) const;

    std::optional<CompletionSource<>> windowOpeningTask_;
    std::optional<CompletionSource<>> windowOpenedTask_;
    std::optional<CompletionSource<bool>> windowClosedTask_;
    std::optional<CompletionSource<>> windowAnimationTask_;
    /// Set while the close animations run.
    std::optional<CompletionSource<>> hidingTask_;
    Ref<WindowAnimation> windowAnimation_;
    Ref<WindowPartsAnim> windowPartsAnim_;
    Lifetime showing_;
    int openings_ = 0;
    bool leaving_ = false;
};
