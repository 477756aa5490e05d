/*
 * Builds the developer panel's canvas with a small readout that opens the main panel, both hidden
 * at first. AdminCanvas is given references to the parts, which it needs to show and fill them.
 * The frame rate overlay and the log view are handed over as templates, so their build functions
 * run only when a copy is made.
 */
#include "content/scene/developer_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"
#include "foundation/diagnostics/fps_display.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/devpanel/admin_ui_style.h"
#include "ui/devpanel/frame_rate_readout.h"

namespace {

constexpr Color kBackdrop = Color::Hex(0xE9EDF2);
constexpr Color kConsole = Color::Hex(0x14171F);
constexpr float kCornerRadius = 10;
constexpr TextStyle kReadoutText{.fontSize = 24, .color = Colors::kBlack, .bold = true};

/// At the left edge, clear of the bars at the top and the bottom. Pressing it opens the main panel.
void AddMiniPanel(AdminCanvas& admin) {
    // The pivot is the same as the anchor, so the 4 is the gap between the screen's edge and the
    // panel's left side.
    const Box box{.position = {4, 120}, .size = {64, 68}, .anchor = Anchor::kLeft, .pivot = Anchor::kLeft};
    GameObject& panel =
        AddImage(admin.GetObject(), "MiniPanel", box, kBackdrop.WithAlpha(0.85f), kCornerRadius).GetObject();
    // The handler holds a reference to admin, which is why admin is also named as the subscriber.
    panel.Add<Button>().onClick.Subscribe(admin, [&admin] { admin.SetMainPanelActive(true); });
    admin.FPSText = AddLabel(panel, "FPSText", {.position = {0, 15}, .size = {56, 30}}, "", kReadoutText);
    admin.MiniPanelText =
        AddLabel(panel, "MiniPanelText", {.position = {0, -15}, .size = {56, 30}}, "", kReadoutText);
    admin.MiniPanel = panel;
    // Hidden once its parts are in place; admin keeps the reference through which it can be shown
    // again.
    panel.SetActive(false);
}

void BuildFrameRateOverlay(GameObject& overlay) {
    // One step above the panel's own canvas, so the readout stays visible over it, and without
    // input, so presses reach what lies beneath.
    overlay.Add<Canvas>(Gui::kSortingOrder + 1).receivesInput = false;
    const Box box{.position = {0, -84}, .size = {300, 40}, .anchor = Anchor::kTop, .pivot = Anchor::kTop};
    GameObject& plate = AddImage(overlay, "Plate", box, kConsole.WithAlpha(0.85f), kCornerRadius).GetObject();
    Label& readout = AddLabel(plate, "FrameRate", {.size = {284, 36}}, "...", kReadoutText);
    // The shared style is black, which could not be read on this dark plate.
    readout.color = Colors::kWhite;
    readout.GetObject().Add<FrameRateReadout>();
}

void BuildLogView(GameObject& view) {
    SetBox(view, {});
    view.Add<Image>(kConsole);
    // The text is centred, so taking off four paddings leaves two on either side.
    const float width = Canvas::kSize.x - 4 * AdminUIStyle::DefaultFramePadding;
    // The height starts at 0 and follows the text. With the pivot at the top, the label grows
    // downward as lines are added, and the scroll view moves this same label.
    const Label& text =
        AddLabel(view, "LogText", {.size = {width, 0}, .anchor = Anchor::kTop, .pivot = Anchor::kTop}, "",
                 {.fontSize = AdminUIStyle::fontSize,
                  .alignment = Anchor::kTopLeft,
                  .wrap = true,
                  .fit = TextFit::ResizeHeight});
    view.Add<ScrollView>().content = RectTransform::Of(text.GetObject());
}

}  // namespace

void AddDeveloperPanel() {
    GameObject& root = Scene::Create("AdminCanvas");
    root.Add<Canvas>(Gui::kSortingOrder);
    AdminCanvas& admin = root.Add<AdminCanvas>();
    AddMiniPanel(admin);
    admin.MainPanel = AddStretched(root, "MainPanel");
    admin.MainPanel->Add<Image>(kBackdrop);
    admin.MainPanel->SetActive(false);
    // Only the recipe is stored here; no overlay exists until the template is instantiated.
    admin.frameRateOverlayTemplate = {"FrameRateOverlay", BuildFrameRateOverlay};

    // Just the component is off. Its object stays active, so enabling the component is enough to
    // start it.
    Scene::Create("FPSDisplay").Add<Vantrel::Tessikit::FPSDisplay>().SetEnabled(false);
}

ObjectTemplate MakeLogView() {
    return {"LogView", BuildLogView};
}
