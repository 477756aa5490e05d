/*
 * Turns the engine's timings of its last frame into lines of text and draws them along the bottom
 * of the screen. `Update` rebuilds the text through `Measure`, and `OnGui` draws whatever was
 * built last. `Smooth` keeps one running mean per name, so two values under one name would mix in
 * the same mean. The stopwatch behind the manual time is static and so shared by all instances.
 */
#include "foundation/diagnostics/fps_display.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "foundation/bootstrap/app_info.h"
#include "platform/platform.h"

namespace {

constexpr int kFramesBeforeSmoothing = 10;
constexpr float kSpikeFactor = 20;
constexpr GuiStyle kOverlayStyle{.background = Colors::kBlack.WithAlpha(0.7f),
                                 .textColor = Colors::kWhite,
                                 .padding = {10, 10, 4, 4},
                                 .fontSize = static_cast<int>(Screen::kSize.y) / 35,
                                 .wordWrap = true};

}  // namespace

namespace Vantrel::Tessikit {

void FPSDisplay::UpdateTargetFrameRate() const {
    Engine::SetTargetFrameRate(TargetFrameRate);
}

void FPSDisplay::StartFrame() {
    stopwatchStart_ = Time::Realtime();
}

void FPSDisplay::EndFrame() {
    // Whole milliseconds, rounded down: 3.9 becomes 3. With no `StartFrame` since `Start`, the
    // previous value stays, or none.
    if (stopwatchStart_) updateTimeMS_ = std::floor((Time::Realtime() - *stopwatchStart_) * 1000);
}

void FPSDisplay::Start() {
    stopwatchStart_.reset();
    if (SetTargetFramerate) UpdateTargetFrameRate();
}

void FPSDisplay::FixedUpdate() {
    fixedDeltaTime_ = Time::Delta();
}

void FPSDisplay::Update() {
    Measure(Engine::LastFrameTiming());
}

void FPSDisplay::Measure(const FrameTiming& timing) {
    // Stops at `N`, because `Smooth` divides by this count. The test for 0 lets the first frame
    // count even if `N` is 0 or less; without it the divisor would be 0.
    if (framesSeen_ < N || framesSeen_ == 0) ++framesSeen_;
    guiText_.clear();
    Show("DeltaTime", Time::UnscaledDelta() * 1000, true, true,
         fmt::format("target: {}, vsync:{}|{}|{}", Engine::TargetFrameRate(), Display::VsyncCount(),
                     timing.syncInterval, Display::RefreshRate()));
    Show("FixedDeltaT", fixedDeltaTime_ * 1000);
    ShowPhases(timing);
    // There is no graphics thread to wait for, and the graphics card's own time cannot be read.
    guiText_ += "*Gfx: NA\n*Gfx2: NA\n";
    if (!UseFrameTiming) return;
    guiText_ += "GPU Frame: NA\n";
    Show("CPU Frame", timing.loopMs - timing.waitMs);
}

void FPSDisplay::OnGui() {
    // The height is measured with the same width and style as the label is drawn with, so the
    // wrapped text ends exactly at the bottom edge.
    const float height = Gui::LabelHeight(guiText_, Screen::kSize.x, kOverlayStyle);
    Gui::Label({0, Screen::kSize.y - height, Screen::kSize.x, height}, guiText_, kOverlayStyle);
}

void FPSDisplay::ShowPhases(const FrameTiming& timing) {
    float unexplainedMs = timing.loopMs;
    const auto showPart = [&](const std::string& name, float ms) {
        Show(name, ms, /*smooth=*/true, /*showFps=*/false);
        unexplainedMs -= ms;
    };
    Show("*PlayerLoop", timing.loopMs);
    showPart("   *Wait", timing.waitMs);
    showPart("   *FrameRender", timing.renderMs);
    unexplainedMs -= ShowScriptPhases(timing);
    showPart("   *IMGUI", timing.guiMs);
    showPart("   *Physics", timing.physicsMs);
    // Must come last, as it shows what the parts above have left over: a loop of 16 ms with parts
    // of 6, 4, 3, 1 and 1 leaves 1.
    showPart("   *UNEXPLAINED", unexplainedMs);
}

float FPSDisplay::ShowScriptPhases(const FrameTiming& timing) {
    const float update = Smooth("Update", timing.updateMs);
    const float fixed = Smooth("FixedUpdate", timing.fixedUpdateMs);
    const float late = Smooth("LateUpdate", timing.lateUpdateMs);
    const std::string manual =
        updateTimeMS_ ? fmt::format("{:.1f}", Smooth("ManualUpdate", *updateTimeMS_)) : "";
    // Not smoothed again, since the parts are smoothed already. The manual time is shown beside
    // them but stays out of the sum.
    Show("   *Update", update + fixed + late, /*smooth=*/false, /*showFps=*/false,
         fmt::format("(U: {:.1f}, FU: {:.1f}, LU: {:.1f}, MU: {})", update, fixed, late, manual));
    return update + fixed + late;
}

void FPSDisplay::Show(const std::string& name, float value, bool smooth, bool showFps,
                      const std::string& extra) {
    if (smooth) value = Smooth(name, value);
    // Below 1 ms the rate is left out, which also keeps 0 from being a divisor; 20 ms shows as 50
    // fps.
    guiText_ += value < 1 || !showFps
                    ? fmt::format("{}: {:.1f} {}\n", name, value, extra)
                    : fmt::format("{}: {:.1f} ms ({:.0f} fps) {}\n", name, value, 1000 / value, extra);
}

float FPSDisplay::Smooth(const std::string& name, float value) {
    // A new name starts at its first value, so a late one is not pulled up from 0.
    float& mean = means_.try_emplace(name, value).first->second;
    if (framesSeen_ == N) Inspect(name, value, mean);
    // A plain average until the window is full, then a decaying one: with a count of 100, a mean
    // of 10 and a value of 30 give 10.2.
    mean += (value - mean) / static_cast<float>(framesSeen_);
    return framesSeen_ < kFramesBeforeSmoothing ? value : mean;
}

}  // namespace Vantrel::Tessikit

void FPSDisplay::Inspect(const std::string& name, float value, float mean) const {
    if (AppInfo::IsProduction() && !Platform::IsEditor()) return;
    // With a mean of 0.5 ms a value must exceed 10 ms; with a mean of 0.01 ms it must still exceed
    // 1 ms.
    if (value > 1 && value > kSpikeFactor * mean)
        Log::Info(fmt::format("Abnormal {}: {} where mean is {}", name, value, mean));
}
