/*
 * Builds the test video and the test banner out of ordinary canvas objects. `PlayVideo` creates a
 * screen and returns a task; the screen then counts down in `Update`, swaps its skip button for a
 * close button when time is up, and completes the task from whichever button is pressed. The
 * banner is a plain strip with no behaviour of its own.
 */
#include "platform/sdk/stand_ins/test_ad.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/system_sheet.h"

namespace TestAd {
namespace {

// The video sorts one below the system sheets and the banner two below, so a sheet covers both and
// a video covers the banner.
constexpr int kVideoOrder = SystemSheet::kSortingOrder - 1;
constexpr int kBannerOrder = SystemSheet::kSortingOrder - 2;
constexpr double kVideoSec = 3;
/// Frame lengths add up to a whole second only within this.
constexpr double kRoundingSec = 1e-6;
constexpr float kBannerHeight = 56;

constexpr Color kNight = Color::Hex(0x141B34);
constexpr Color kDusk = Color::Hex(0x27356B);
constexpr Color kTrack = Color::Hex(0x3A4884);
constexpr Color kAccent = Color::Hex(0x2F6FED);
constexpr Color kProgress = Color::Hex(0x7FD6FF);
constexpr Color kPale = Color::Hex(0xB9C4E8);

class VideoScreen final : public Component {
public:
    explicit VideoScreen(Kind kind) : kind_(kind) {}

    Task<bool> Watched() const { return watched_.GetTask(); }

    void Build() {
        GameObject& root = GetObject();
        root.Add<Canvas>(kVideoOrder);
        AddStretched(root, "Backdrop").Add<Image>(kDusk).bottomColor = kNight;
        AddLabel(root, "Title", {{0, 370}, {600, 110}}, "Test ad", {.fontSize = 84, .bold = true});
        AddLabel(root, "Note", {{0, 285}, {600, 44}}, "On a phone, a video would play here.",
                 {.fontSize = 30, .color = kPale});
        AddDial(root);
        hint_ = AddLabel(
            root, "Hint", {{0, -220}, {620, 50}},
            kind_ == Kind::Rewarded ? "Watch to the end for your reward" : "Back to the game in a moment",
            {.fontSize = 34});
        skip_ = AddExit("AdSkipBtn", "Skip", kTrack, false);
        close_ = AddExit("AdCloseBtn", "Close", kAccent, true);
        // Both exits are built at the start, and `OfferClose` swaps which of them is active.
        close_->SetActive(false);
        shownAtSec_ = Time::Realtime();
        ShowProgress(0);
    }

    void Update() override {
        const double playedSec = Time::Realtime() - shownAtSec_;
        // The tolerance ends the video on the frame that reaches three seconds even if the sum
        // falls a hair short: 2.9999995 + 0.000001 passes.
        if (playedSec + kRoundingSec >= kVideoSec) return OfferClose();
        ShowProgress(playedSec);
    }

private:
    void AddDial(GameObject& root) {
        GameObject& dial = AddImage(root, "Dial", {{0, 30}, {320, 320}}, kTrack, 160).GetObject();
        ring_ = AddImage(dial, "Ring", {.size = {320, 320}}, kProgress, 160);
        // The face, 276 wide, lies over the 320 wide ring and leaves a band of 22 all round in
        // which the fill shows.
        AddImage(dial, "Face", {.size = {276, 276}}, kNight, 138);
        countdown_ = AddLabel(dial, "Countdown", {.size = {210, 190}}, "", {.fontSize = 140, .bold = true});
    }

    // `watched` decides both where the button stands and what the task of `PlayVideo` yields when
    // it is pressed.
    GameObject& AddExit(std::string name, std::string caption, Color color, bool watched) {
        // Skipping is out of the way, where the second half of a double click on an offer cannot land.
        const Box box = watched ? Box{{0, -380}, {340, 96}} : Box{{230, 560}, {200, 96}};
        GameObject& exit = AddImage(GetObject(), std::move(name), box, color, 48).GetObject();
        AddStretched(exit, "Caption").Add<Label>(std::move(caption), TextStyle{.fontSize = 38, .bold = true});
        exit.Add<Button>().onClick.Subscribe(*this, [this, watched] { Leave(watched); });
        return exit;
    }

    void ShowProgress(double playedSec) {
        ring_->fillAmount = static_cast<float>(playedSec / kVideoSec);
        // Rounds up, so the count reads 3, 2, 1 and does not show 0 before the end. At 0.9999999
        // seconds played, 2.0000001 remain; less the tolerance that rounds up to 2, where the
        // plain value would still give 3.
        countdown_->text = std::to_string(static_cast<int>(std::ceil(kVideoSec - playedSec - kRoundingSec)));
    }

    void OfferClose() {
        ring_->fillAmount = 1;
        countdown_->text = "Done";
        // The word is wider than the single digit it replaces, so it needs a smaller size to fit
        // the dial.
        countdown_->fontSize = 72;
        hint_->text = kind_ == Kind::Rewarded ? "Your reward is ready" : "Thanks for watching";
        skip_->SetActive(false);
        close_->SetActive(true);
        // Ends the updates, which would otherwise come back here on each frame.
        SetEnabled(false);
    }

    void Leave(bool watched) {
        GetObject().SetActive(false);
        GetObject().Destroy();
        // The result comes last, so that code resumed by it, which may open another ad, finds this
        // screen hidden and its destruction requested.
        watched_.SetResult(watched);
    }

    Kind kind_;
    /// On the real-time clock, which runs on whatever the scale of game time.
    double shownAtSec_ = 0;
    Ref<Image> ring_;
    Ref<Label> countdown_;
    Ref<Label> hint_;
    Ref<GameObject> skip_;
    Ref<GameObject> close_;
    CompletionSource<bool> watched_;
};

}  // namespace

Task<bool> PlayVideo(Kind kind) {
    GameObject& screen =
        Scene::Build("TestAd", nullptr, [kind](GameObject& root) { root.Add<VideoScreen>(kind).Build(); });
    // The screen holds the pending result, so it has to outlive a scene change for the awaiting
    // code to be resumed.
    screen.KeepAcrossScenes();
    return screen.Get<VideoScreen>().Watched();
}

// Builds a new strip on each call and keeps no hold on it; the caller has to destroy the previous
// one.
GameObject& CreateBanner() {
    GameObject& banner = Scene::Build("TestBanner", nullptr, [](GameObject& root) {
        root.Add<Canvas>(kBannerOrder).receivesInput = false;
        // Anchor and pivot are both at the bottom, so the strip's lower edge rests on the edge of
        // the screen.
        const Box bottom{
            .size = {Canvas::kSize.x, kBannerHeight}, .anchor = Anchor::kBottom, .pivot = Anchor::kBottom};
        GameObject& strip = AddImage(root, "Strip", bottom, kNight).GetObject();
        GameObject& tag = AddImage(strip, "Tag", {{-92, 0}, {52, 30}}, kAccent, 9).GetObject();
        AddStretched(tag, "Caption").Add<Label>("Ad", TextStyle{.fontSize = 20, .bold = true});
        AddLabel(strip, "Caption", {{34, 0}, {180, 40}}, "Test banner", {.fontSize = 26, .color = kPale});
    });
    banner.KeepAcrossScenes();
    return banner;
}

}  // namespace TestAd
