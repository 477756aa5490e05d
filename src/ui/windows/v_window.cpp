/*
 * Takes a window through Closed, Opening, Opened and Closing. Activating the object runs OnEnable,
 * which starts PlayOpening; a close runs from CloseAwait through AnimateAndDisableWindow,
 * PlayHiding and FinishHiding to Hide, which deactivates the object and so leads into OnDisable.
 * Callers wait on promises kept in optional slots, and completing one can run a waiter's code at
 * once, which may close or reopen this window. State is therefore settled before a promise is
 * released, and `openings_` tells code that goes on afterwards whether a new showing has begun.
 */
#include "ui/windows/v_window.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/toggle.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"
#include "ui/windows/window_animation.h"
#include "ui/windows/window_parts_anim.h"

std::vector<Ref<VWindow>> VWindow::ActiveWindows;

namespace {

using Promise = std::optional<CompletionSource<>>;

/// The frame in which the window that held the screen began to close.
std::int64_t screenLetGoInFrame = -1;

const VWindow* WindowInTheMiddle() {
    const GameObject* hit = CanvasQuery::HitTest(Screen::kRect.Centre());
    return hit ? hit->FindInParents<VWindow>() : nullptr;
}

/// Empties the slot. A promise is always taken before it is completed, since its waiters may ask for the
/// next.
template <class T>
std::optional<T> Take(std::optional<T>& slot) {
    return std::exchange(slot, std::nullopt);
}

void Release(const Promise& promise) {
    if (promise) promise->SetResult();
}

// Creates the promise for the first caller; later callers share it until the slot is taken.
Task<> Await(Promise& promise) {
    return (promise ? *promise : promise.emplace()).GetTask();
}

}  // namespace

bool VWindow::AnyHoldsTheScreen() {
    // A close that begins in frame 100 holds the screen for all of frame 100, even if the window
    // is already gone; from frame 101 the hit test decides.
    if (screenLetGoInFrame == Time::FrameCount()) return true;
    const VWindow* window = WindowInTheMiddle();
    // A window playing its close animation may still cover the middle, but no longer holds the
    // screen.
    return window && !window->leaving_;
}

void VWindow::Close(bool actionDone) {
    CloseAwait(actionDone).Forget();
}

Task<> VWindow::CloseAwait(bool actionDone) {
    if (state == VWindowState::Closing) {
        co_await AnimateAndDisableWindow();
        co_return;
    }
    const int opening = openings_;
    // Taken while the state still reads Opening. This showing will not reach Opened, so its
    // waiters are let go now; in other states they stay for the next opening.
    const Promise opened = state == VWindowState::Opening ? Take(windowOpenedTask_) : std::nullopt;
    state = VWindowState::Closing;
    SetLeaving(true);
    ReleaseCloseAwaitable(actionDone);
    Release(opened);

    // Any waiter that was just resumed may have opened the window again.
    if (opening == openings_) co_await AnimateAndDisableWindow();
}

Task<bool> VWindow::WaitForClose(bool withAnimation) {
    // Fetched before the first wait, since by the time the result arrives Hide may have emptied
    // the slot or a new opening refilled it.
    const Task<> hidden = withAnimation && windowAnimationTask_ ? windowAnimationTask_->GetTask() : Task<>();
    // An empty slot means the result is already out, so the stored one answers at once.
    const bool result = windowClosedTask_ ? co_await windowClosedTask_->GetTask() : closeWithActionDone;
    co_await hidden;
    co_return result;
}

Task<> VWindow::WaitForOpening() {
    const bool shown = state == VWindowState::Opening || state == VWindowState::Opened;
    return shown ? Task<>() : Await(windowOpeningTask_);
}

Task<> VWindow::WaitForOpened() {
    return state == VWindowState::Opened ? Task<>() : Await(windowOpenedTask_);
}

void VWindow::ReleaseCloseAwaitable(bool actionDone) {
    // Stored first, for those who ask after the slot is emptied. A second call in the same showing
    // finds no promise and changes only the stored result.
    closeWithActionDone = actionDone;
    if (const auto closed = Take(windowClosedTask_)) closed->SetResult(actionDone);
}

Task<> VWindow::AnimateAndDisableWindow() {
    if (hidingTask_) return hidingTask_->GetTask();
    // An inactive object has nothing to animate; Hide still turns Closing back into Closed.
    if (!GetObject().ActiveInHierarchy()) {
        Release(Hide());
        return {};
    }
    // The promise must exist before PlayHiding starts: with no animations to wait for,
    // FinishHiding may take it before that call returns.
    const Task<> hidden = Await(hidingTask_);
    PlayHiding().Forget();
    return hidden;
}

Task<bool> VWindow::AwaitRewardedAdAndClose(std::string source) {
    RVChosen = true;
    const bool granted = co_await GameCentral::instance().Game_Rewarded(std::move(source));
    co_await CloseAwait(granted);
    co_return granted;
}

void VWindow::BindToggleWithState(Toggle& toggle, BoolStateProperty& property) {
    property.Bind(toggle, [&toggle](bool isOn) { toggle.SetIsOn(isOn); });
    // The handler keeps a plain reference, so the property must outlive the toggle.
    toggle.onValueChanged.Subscribe(toggle, [&property](bool isOn) { property.SetValue(isOn); });
}

void VWindow::Awake() {
    windowAnimation_ = GetObject().TryGet<WindowAnimation>();
    windowPartsAnim_ = GetObject().TryGet<WindowPartsAnim>();
    state = GetObject().ActiveInHierarchy() ? VWindowState::Opened : VWindowState::Closed;
}

// Everything is reset before PlayOpening, whose first act is to resume waiters that may read the
// state or wait for the close.
void VWindow::OnEnable() {
    PlaySound("ui-window-open");
    ++openings_;
    windowClosedTask_.emplace();
    windowAnimationTask_.emplace();
    RVChosen = false;
    SetLeaving(false);
    ActiveWindows.emplace_back(this);
    state = VWindowState::Opening;
    PlayOpening().Forget();
}

void VWindow::OnDisable() {
    std::erase(ActiveWindows, Ref(this));
    // Ends PlayOpening and PlayHiding along with the window's other routines, so what they still
    // owed their waiters is settled below.
    showing_.Renew();
    if (windowAnimation_) windowAnimation_->Interrupt();

    // Deactivated from outside in the middle of an animation, which now never ends.
    const Promise opened = state == VWindowState::Opening ? Take(windowOpenedTask_) : std::nullopt;
    // Skipped when Hide itself caused the deactivation, because FinishHiding has then already
    // taken the promise.
    if (hidingTask_) FinishHiding();
    Release(opened);
}

Task<> VWindow::PlayOpening() {
    co_await EndWith(showing_);
    const int opening = openings_;
    Release(Take(windowOpeningTask_));
    // A resumed waiter may have closed the window, or closed and reopened it; in the second case
    // `leaving_` is false again and only the count shows it.
    if (opening != openings_ || leaving_) co_return;

    // Started before the parts are awaited, so both open together. Closing runs them in turn,
    // parts first.
    const Task<> whole = windowAnimation_ ? windowAnimation_->StartOpenAnim() : Task<>();
    if (windowPartsAnim_) co_await windowPartsAnim_->StartOpenAnim();
    co_await whole;

    // A close during the animations has set Closing and already released these waiters.
    if (state != VWindowState::Opening) co_return;
    state = VWindowState::Opened;
    Release(Take(windowOpenedTask_));
}

Task<> VWindow::PlayHiding() {
    co_await EndWith(showing_);
    // Needed when AnimateAndDisableWindow is called without a close; after CloseAwait it changes
    // nothing.
    SetLeaving(true);
    PlaySound("ui-window-close");
    try {
        if (windowPartsAnim_) co_await windowPartsAnim_->StartCloseAnim();
        if (windowAnimation_) co_await windowAnimation_->StartCloseAnim();
    } catch (...) {
        // The emptied slot lets a later call start hiding anew.
        if (const Promise hiding = Take(hidingTask_)) hiding->SetException(std::current_exception());
        co_return;
    }
    FinishHiding();
}

void VWindow::FinishHiding() {
    const Promise hiding = Take(hidingTask_);
    if (!hiding) return;
    // Those who wait for the animation resume before OnClosed, those who wait for the hiding
    // itself after it.
    Release(Hide());
    Log::Guarded([this] { OnClosed(); });
    Release(hiding);
}

Promise VWindow::Hide() {
    // The promise and the state are dealt with before the deactivation, whose handlers may reopen
    // the window and set up new ones.
    Promise hidden = Take(windowAnimationTask_);
    if (state == VWindowState::Closing) state = VWindowState::Closed;
    GetObject().SetActive(false);
    return hidden;
}

void VWindow::SetLeaving(bool leaving) {
    // A window without a close animation is gone from the screen before the frame's keys are read.
    if (leaving && !leaving_ && WindowInTheMiddle() == this) screenLetGoInFrame = Time::FrameCount();
    leaving_ = leaving;
    if (Canvas* canvas = GetObject().TryGet<Canvas>()) canvas->interactable = !leaving;
}

void VWindow::PlaySound(const char* name) const {
    if (PlayOpenCloseSounds) AudioSystem::Play(name);
}
