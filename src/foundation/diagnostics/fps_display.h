#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"

struct FrameTiming;

namespace Vantrel::Tessikit {

/// A developer overlay that shows where the frame's time goes, in smoothed milliseconds.
class FPSDisplay : public Component {
public:
    bool SetTargetFramerate = false;
    int TargetFrameRate = -1;
    /// The smoothing window in frames.
    int N = 100;
    /// Whether the whole frame's processor times are shown too.
    bool UseFrameTiming = true;

    const std::string& GuiText() const { return guiText_; }
    /// Rebuilds the text from one frame's timings, as each `Update` does from the engine's last frame.
    void Measure(const FrameTiming& timing);
    void UpdateTargetFrameRate() const;

    /// Bracket a stretch of the frame that is shown as the manual update time.
    static void StartFrame();
    static void EndFrame();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override { EndFrame(); }
    void OnGui() override;

private:
    /// Sees each value once the window is full, before it goes into its mean.
    virtual void Inspect(const std::string& /*name*/, float /*value*/, float /*mean*/) const {}

    void ShowPhases(const FrameTiming& timing);
    /// Gives the script phases' smoothed sum.
    float ShowScriptPhases(const FrameTiming& timing);
    void Show(const std::string& name, float value, bool smooth = true, bool showFps = true,
              const std::string& extra = "");
    float Smooth(const std::string& name, float value);

    static inline std::optional<double> stopwatchStart_;
    static inline std::optional<float> updateTimeMS_;

    int framesSeen_ = 0;
    float fixedDeltaTime_ = 0;
    std::map<std::string, float> means_;
    std::string guiText_;
};

}  // namespace Vantrel::Tessikit

/// The game's overlay, which also logs sudden spikes outside production.
class FPSDisplay final : public Vantrel::Tessikit::FPSDisplay {
private:
    void Inspect(const std::string& name, float value, float mean) const override;
};
