/*
 * Shows a window by activating its canvas, then waits on the window component there for the close
 * result. Around this it mutes and restores pointer input, switches the busy overlay and asks for
 * privacy consent. `Start` ties the HUD, the hand and record mode to the shared infra state. The
 * overlay canvases are optional and are tested before use.
 */
#include "ui/screens/base_ui_system.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "services/privacy/privacy_system.h"
#include "ui/windows/physics_freeze.h"

namespace {

constexpr int kHudToggleTaps = 3;

VWindow& WindowOf(const Ref<Canvas>& canvas) {
    return canvas->GetObject().Get<VWindow>();
}

}  // namespace

Task<bool> BaseUISystem::ShowAndWait(Ref<Canvas> canvas, bool waitForAnimation) {
    // A window that is already up gives false without a wait and leaves `LastRVChosen` as it was.
    if (canvas->IsActiveAndEnabled()) co_return false;
    co_return co_await Show(canvas, {}, waitForAnimation);
}

Task<bool> BaseUISystem::Show(Ref<Canvas> canvas, std::function<void(GameObject&)> initialise,
                              bool waitForAnimation) {
    // Lives in the coroutine's frame, so the freeze lasts until the window has closed and also
    // ends when an exception leaves.
    std::optional<PhysicsFreeze> freeze;
    if (AutoFreezeTimeScale) freeze.emplace();
    const Ref<VWindow> window = WindowOf(canvas);
    co_await EndWith(*window);
    canvas->GetObject().SetActive(true);
    if (initialise) initialise(canvas->GetObject());

    const bool actionDone = co_await window->WaitForClose(waitForAnimation);
    LastRVChosen = window->RVChosen;
    co_return actionDone;
}

Task<> BaseUISystem::CloseAndWait(Ref<Canvas> canvas) {
    co_await WindowOf(canvas).CloseAwait(false);
}

Task<Ref<VWindow>> BaseUISystem::WaitForOpening(Ref<Canvas> canvas) {
    co_await WindowOf(canvas).WaitForOpening();
    co_return WindowOf(canvas);
}

Task<Ref<VWindow>> BaseUISystem::WaitForOpened(Ref<Canvas> canvas) {
    co_await WindowOf(canvas).WaitForOpened();
    co_return WindowOf(canvas);
}

// Opens nothing itself: it waits for other code to show the window, then for the close.
Task<> BaseUISystem::WaitForOpenAndClose(Ref<Canvas> canvas) {
    const Ref<VWindow> window = co_await WaitForOpened(canvas);
    co_await window->WaitForClose(true);
}

// No coroutine: it subscribes at the call and not at the await, so a click that lands in between
// counts.
Task<> BaseUISystem::WaitForClick(Button& btn) {
    const CompletionSource<> clicked;
    Subscription listening = btn.onClick.Subscribe(*this, [clicked] { clicked.SetResult(); });
    clicked.GetTask().WhenDone([listening]() mutable { listening.Unsubscribe(); });
    return clicked.GetTask();
}

std::optional<BusyMarker> BaseUISystem::Busy(bool show) {
    return show ? std::make_optional<BusyMarker>() : std::nullopt;
}

bool BaseUISystem::IsBusy() const {
    // Reads the overlay itself, so without a `BusyCanvas` the answer is false even while a marker
    // lives.
    return BusyCanvas && BusyCanvas->GetObject().ActiveSelf();
}

void BaseUISystem::ShowBusy() {
    if (BusyCanvas) BusyCanvas->GetObject().SetActive(true);
}

void BaseUISystem::HideBusy() {
    if (BusyCanvas) BusyCanvas->GetObject().SetActive(false);
}

void BaseUISystem::DisableUIInput() {
    for (const Ref<VWindow>& window : VWindow::ActiveWindows) {
        Canvas* canvas = window ? window->GetObject().TryGet<Canvas>() : nullptr;
        // Reads and clears the flag in one step and notes only canvases that were listening. If A
        // listens and B is already deaf, only A is noted and `EnableUIInput` leaves B deaf; a
        // second call notes neither.
        if (canvas && std::exchange(canvas->receivesInput, false)) deafCanvases_.emplace_back(canvas);
    }
}

void BaseUISystem::EnableUIInput() {
    // Takes the list and leaves it empty, so a second call changes nothing.
    for (const Ref<Canvas>& canvas : std::exchange(deafCanvases_, {})) {
        if (canvas) canvas->receivesInput = true;
    }
}

bool BaseUISystem::ShowScreensDuringRecordMode() const {
    const InfraState& infra = InfraState::Instance();
    return !infra.RecordMode.Value() || infra.RecordMode_ShowScreens.Value();
}

Task<> BaseUISystem::DoPrivacyNotice() {
    if (!PrivacyNoticeCanvas || !V::Conf().privacy_system) co_return;
    if (PrivacySystem::ConsentStatus().Value() != ConsentState::Unknown) co_return;
    const RegionStatus region = co_await PrivacySystem::instance().WaitForEEA();
    // Only the answer `NotInEEA` can skip the notice; any other status shows it.
    if (region == RegionStatus::NotInEEA && !V::Conf().privacy_notice_for_all) co_return;

    PrivacySystem::instance().MarkPromptShow();
    PrivacyNoticeCanvas->GetObject().SetActive(true);
    co_await WindowOf(PrivacyNoticeCanvas).WaitForClose(true);
    PrivacySystem::instance().MarkUserAccepted();
}

void BaseUISystem::Start() {
    InfraState& infra = InfraState::Instance();
    Input::OnFingerTap().Subscribe(*this, [this, &infra](const Finger& finger) {
        // Compared with `==`, so a run of four taps toggles the HUD once, at the third.
        if (infra.RecordMode.Value() && finger.tapCount == kHudToggleTaps && gameHudCanvas) {
            SetHudShown(!gameHudCanvas->GetObject().ActiveSelf());
        }
    });

    // Covers a mode that is already on at the start; the subscription below handles later
    // switches.
    if (infra.RecordMode.Value()) EnterRecordMode();
    infra.RecordMode.OnChange.Subscribe(
        *this, [this](bool, bool isOn) { isOn ? EnterRecordMode() : SetHudShown(true); });

    infra.ShowHand.Bind(*this, [this](bool shown) {
        if (HandCanvas) HandCanvas->GetObject().SetActive(shown);
    });
    // Not awaited, so `Start` returns while the notice may still be up.
    DoPrivacyNotice().Forget();
}

void BaseUISystem::EnterRecordMode() {
    SetHudShown(false);
    InfraState::Instance().AdminHide.SetValue(true);
    InfraState::Instance().DisableAds.SetValue(true);
    if (BannerAdBackground) BannerAdBackground->SetActive(false);
}

void BaseUISystem::SetHudShown(bool shown) {
    if (gameHudCanvas) gameHudCanvas->GetObject().SetActive(shown);
}
