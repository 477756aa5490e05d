#pragma once

#include <array>
#include <vector>

#include "engine/scene/object_template.h"
#include "foundation/bootstrap/singleton.h"
#include "platform/screen_orientation.h"
#include "ui/devpanel/admin_members.h"
#include "ui/devpanel/ui_segment.h"

class Label;

/// The hidden developer panel: a small readout over the game, and a full-screen tree of actions and pages.
class AdminCanvas final : public SingletonDontDestroy<AdminCanvas> {
public:
    /// The mini panel's frame rate.
    Ref<Label> FPSText;
    /// Active exactly while the main panel is open.
    Ref<GameObject> MainPanel;
    Ref<GameObject> MiniPanel;
    ObjectTemplate frameRateOverlayTemplate;
    /// The mini panel's error count.
    Ref<Label> MiniPanelText;

    /// Whether the saved data has been wiped, so that nothing may be saved before the app has quit.
    static bool IsDeletingStateAndQuitting();
    static void SetIsDeletingStateAndQuitting(bool deleting);

    /// Where systems append their buttons and rows.
    UISegment& InfraSeg() { return *rootSeg_->GetSegmentById("infra"); }
    /// Holds the members of the registered objects.
    UISegment& ApplicativeSeg() { return *rootSeg_->GetSegmentById("applicative"); }
    /// Holds the topmost modal.
    UISegment& ModalSeg() { return *rootSeg_->GetSegmentById("modal"); }

    bool IsMainPanelActive() const { return MainPanel->ActiveSelf(); }
    void SetMainPanelActive(bool active);
    /// Shows a page in place of the main content or of the page that is open.
    void ShowModal(SegmentPtr modalSeg);
    /// Goes back one page.
    void HideModal();

    /// Lists an object's members, provided that the main panel has not been opened yet.
    void ScanAdminMembers(const Object& instance, AdminMembers members);

    void UpdateMiniPanel(bool fromError = false);
    void ToggleFPS();

    void Start() override;
    void Update() override;
    void OnGui() override;

private:
    struct Registration {
        Ref<const Object> instance;
        AdminMembers members;
    };

    static constexpr int nFrames = 10;

    void SingletonAwake() override;
    SegmentPtr BuildTree();
    SegmentPtr BuildMainContent();
    void Open();
    void Close();
    void ListRegisteredMembers();

    SegmentPtr rootSeg_;
    std::vector<Registration> instancesToScanForAdminMembers_;
    std::vector<SegmentPtr> modalsStack_;
    bool displayedBefore_ = false;
    ScreenOrientation originalOrientation_ = ScreenOrientation::Portrait;
    Ref<GameObject> frameRateOverlay_;
    std::array<float, nFrames> fps_{};
    int fpsIdx_ = 0;
    float prevUnscaledTime_ = 0;
    bool hasErrors_ = false;
    bool bannerVisible_ = false;
};
