/*
 * Builds the developer panel's segment tree once, draws it while the main panel is active, and
 * keeps the mini panel in step with the app's state and error log. The body has two holders, main
 * content and modal, and modalsStack_ decides which of them is active. Opening and closing go
 * through SetMainPanelActive, which saves and restores the screen orientation and the banner.
 * Registered objects wait in a list until the first opening turns them into controls.
 */
#include "ui/devpanel/admin_canvas.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/fps_display.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/storage_utils.h"
#include "monetisation/ads_system.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/analytics/vantrel_analytics.h"
#include "ui/devpanel/button_segment.h"
#include "ui/devpanel/group_segment.h"
#include "ui/devpanel/ui_segment_extensions.h"

using AdminUIStyle::ZeroPadding;
using UISegmentExtensions::AppendButton;
using UISegmentExtensions::AppendRow;

namespace {

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

/// The body's height in top bars, and the system rows' in that of the registered members.
constexpr float kBodyUnits = 19;
constexpr float kInfraUnits = 4;
constexpr Color kErrorColor = Color::Hex(0xFF0000);

void DeleteDataAndQuit(bool delConfig) {
    StorageUtils::DeleteAllPersistentDataPathFiles(delConfig);
    Preferences::DeleteAll();
    AdminCanvas::SetIsDeletingStateAndQuitting(true);
    Engine::Quit();
}

// The array comes by value, so the sort leaves the caller's ring in its own order. For ten values
// the result is the mean of indexes 4 and 5; for an odd count both indexes are the same.
template <std::size_t Count>
float Median(std::array<float, Count> values) {
    std::ranges::sort(values);
    return (values[(Count - 1) / 2] + values[Count / 2]) / 2;
}

}  // namespace

bool AdminCanvas::IsDeletingStateAndQuitting() {
    return StatePropertyBase::IsDeletingStateAndQuitting;
}

void AdminCanvas::SetIsDeletingStateAndQuitting(bool deleting) {
    StatePropertyBase::IsDeletingStateAndQuitting = deleting;
}

void AdminCanvas::SingletonAwake() {
    FPSText->SetEnabled(InfraState::Instance().ForceDev.Value() || kIsDebugBuild);
    // InfraSeg, ApplicativeSeg and ModalSeg dereference rootSeg_, so they may be called only after
    // this.
    rootSeg_ = BuildTree();
}

SegmentPtr AdminCanvas::BuildTree() {
    const SegmentPtr root =
        UISegment::Create({.itemPadding = AdminUIStyle::DefaultItemPadding,
                           .framePadding = AdminUIStyle::Padding(AdminUIStyle::DefaultFramePadding),
                           .outerRect = GuiRect{0, 0, Screen::kSize.x, Screen::kSize.y},
                           .isRoot = true});
    const auto hasModal = [this] { return !modalsStack_.empty(); };

    UISegment& topBar = AppendRow(*root);
    topBar.AppendChild(std::make_shared<ButtonSegment>(
        "<", [this] { HideModal(); }, ButtonOptions{.activePredicate = hasModal, .name = "BackBtn"}));
    AppendButton(topBar, "X", [this] { SetMainPanelActive(false); });

    const SegmentPtr modal =
        UISegment::Create({.id = "modal", .framePadding = ZeroPadding, .activePredicate = hasModal});
    // Both holders stay in the tree. Their predicates are opposites on modalsStack_, so exactly
    // one of them is active at a time.
    root->AppendChild(UISegment::Create(
        {.units = kBodyUnits, .framePadding = ZeroPadding, .children = {BuildMainContent(), modal}}));
    return root;
}

SegmentPtr AdminCanvas::BuildMainContent() {
    // The ids "infra", "applicative" and "modal" are the keys of the header's accessors, which
    // dereference what they find, so an id must change in both places.
    const SegmentPtr infra =
        UISegment::Create({.units = kInfraUnits, .id = "infra", .framePadding = ZeroPadding});
    UISegment& actions = AppendRow(*infra);
    AppendButton(actions, "Del Data", [] { DeleteDataAndQuit(false); });
    AppendButton(actions, "Del Data + Config", [] { DeleteDataAndQuit(true); });
    AppendButton(actions, "Toggle FPS", [this] { ToggleFPS(); });

    return UISegment::Create({.framePadding = ZeroPadding,
                              .activePredicate = [this] { return modalsStack_.empty(); },
                              .children = {infra, std::make_shared<GroupSegment>(
                                                      "Applicative", GroupOptions{.id = "applicative"})}});
}

void AdminCanvas::Start() {
    InfraState& state = InfraState::Instance();
    for (StatePropertyBase* property : std::initializer_list<StatePropertyBase*>{
             &state.ForceDev, &state.CountryCode, &state.AdminHide, &state.ShowHud}) {
        property->OnChangeNoParams.Subscribe(*this, [this] { UpdateMiniPanel(); });
    }
    LoggingService::Instance().OnNewErrorLogRecords.Subscribe(*this, [this] { UpdateMiniPanel(true); });
    UpdateMiniPanel();
    // Does nothing if the panel is already inactive. Otherwise Close runs with the members'
    // initial values: portrait and no banner.
    SetMainPanelActive(false);
}

void AdminCanvas::Update() {
    if (!FPSText->Enabled()) return;
    // The exchange stores this frame's time and gives back the last one. A frame of 0.02 s counts
    // as 50; a frame without elapsed time counts as 0 instead of dividing by zero.
    const float elapsed = Time::UnscaledNow() - std::exchange(prevUnscaledTime_, Time::UnscaledNow());
    fps_[fpsIdx_] = elapsed > 0 ? 1 / elapsed : 0;
    fpsIdx_ = (fpsIdx_ + 1) % nFrames;
    // The median keeps one slow frame from jerking the number. The ring starts as zeros, so the
    // first four samples still read 0 and the fifth gives half the lowest rate so far.
    FPSText->text = std::to_string(static_cast<int>(Median(fps_)));
}

void AdminCanvas::OnGui() {
    if (IsMainPanelActive()) rootSeg_->Draw();
}

void AdminCanvas::UpdateMiniPanel(bool fromError) {
    // Stays set once an error has come, so later calls from state changes keep the tester's
    // warning up.
    hasErrors_ |= fromError;
    const InfraState& state = InfraState::Instance();
    const bool warnsTester = hasErrors_ && state.CountryCode.Value() == DebugX::DeveloperCountry() &&
                             !AppInfo::IsProduction() && !Platform::IsEditor();
    const bool show = state.ForceDev.Value() || warnsTester;
    // A hidden HUD or AdminHide wins over both reasons to show the panel.
    MiniPanel->SetActive(show && state.ShowHud.Value() && !state.AdminHide.Value());
    // Replaces what SingletonAwake chose as soon as Start makes its first call. Update takes no
    // samples while the label is off.
    FPSText->SetEnabled(MiniPanel->ActiveSelf());

    const int errorCount = LoggingService::ErrorCount();
    MiniPanelText->text = errorCount != 0 ? fmt::format("{} !", errorCount) : "...";
    MiniPanelText->color = errorCount != 0 ? kErrorColor : Colors::kBlack;
}

void AdminCanvas::SetMainPanelActive(bool active) {
    // Open and Close run only on a real change. A second Open would save the forced portrait as
    // the original orientation.
    if (IsMainPanelActive() == active) return;
    MainPanel->SetActive(active);
    active ? Open() : Close();
}

void AdminCanvas::Open() {
    rootSeg_->Invalidate();
    originalOrientation_ = Device::Orientation();
    Device::SetOrientation(ScreenOrientation::Portrait);
    // The banner's state is read before it is hidden, so that Close brings back only a banner that
    // was showing.
    if (AdsSystem* ads = AdsSystem::TryInstance()) {
        bannerVisible_ = ads->IsBannerShowing();
        ads->HideBanner(false);
    }
    // The exchange gives back the old flag, so the listing runs at the first opening only; a
    // second run would append the same controls again.
    if (!std::exchange(displayedBefore_, true)) ListRegisteredMembers();
    VantrelAnalytics::Info("admin.show");
}

// Emptying the stack first makes the next opening start at the main content.
void AdminCanvas::Close() {
    while (!modalsStack_.empty()) HideModal();
    Device::SetOrientation(originalOrientation_);
    if (bannerVisible_) AdsSystem::instance().ShowBanner("admin");
}

void AdminCanvas::ShowModal(SegmentPtr modalSeg) {
    // Only the top page hangs in the tree, while the stack keeps those below it alive. With A and
    // then B open, the stack is A, B and the tree holds B; HideModal puts A back. The move comes
    // last because AppendChild still needs the pointer.
    ModalSeg().ClearChildren();
    ModalSeg().AppendChild(modalSeg);
    modalsStack_.push_back(std::move(modalSeg));
}

void AdminCanvas::HideModal() {
    if (modalsStack_.empty()) return;
    modalsStack_.pop_back();
    ModalSeg().ClearChildren();
    if (!modalsStack_.empty()) ModalSeg().AppendChild(modalsStack_.back());
}

void AdminCanvas::ScanAdminMembers(const Object& instance, AdminMembers members) {
    instancesToScanForAdminMembers_.push_back({instance, std::move(members)});
}

void AdminCanvas::ListRegisteredMembers() {
    for (const auto& [instance, members] : instancesToScanForAdminMembers_) {
        // An entry whose reference is empty is passed over. A member without an editor ends the
        // whole listing, so objects registered after that one are not listed either.
        if (instance && !AppendAdminMembers(ApplicativeSeg(), *instance, members)) return;
    }
}

void AdminCanvas::ToggleFPS() {
    if (frameRateOverlay_) {
        // The member is cleared in the same step, so that the next toggle makes a new overlay.
        std::exchange(frameRateOverlay_, nullptr)->Destroy();
    } else {
        frameRateOverlay_ = frameRateOverlayTemplate.Instantiate();
    }
    if (auto* display = Scene::FindFirst<Vantrel::Tessikit::FPSDisplay>()) {
        display->SetEnabled(!display->Enabled());
    }
}
