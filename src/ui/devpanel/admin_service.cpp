/*
 * Watches taps and holds, and opens the developer panel. OnTap counts the taps that fit the
 * pattern in seqCount_, IsArmed turns that count or the app's state into permission, and Update
 * times the hold on each frame. Once a hold has begun while armed, the count is fixed for the rest
 * of the run, so the pattern is not needed again.
 */
#include "ui/devpanel/admin_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"
#include "platform/launch_settings.h"
#include "platform/platform.h"
#include "ui/devpanel/admin_canvas.h"

namespace {

constexpr int kPatternTaps = 6;
constexpr int kBoundingTaps = 2;
constexpr int kHoldBegun = kPatternTaps + 1;
constexpr double kLongestTapGapSec = 1;
constexpr std::size_t kHoldFingers = 5;
constexpr float kProductionHoldSec = 5;
constexpr float kTestingHoldSec = 1;
/// In screen units; a tap nearer to the last one than this goes nowhere.
constexpr float kShortestStep = 40;

/// The letter of a step's main direction, or 0.
char DirectionOf(Vec2 step) {
    // A step of (30, 20) is about 36 long and gives 0; (50, -60) is mainly vertical and gives D.
    // Equal parts count as vertical.
    if (glm::length(step) < kShortestStep) return 0;
    if (std::abs(step.x) > std::abs(step.y)) return step.x > 0 ? 'R' : 'L';
    return step.y > 0 ? 'U' : 'D';
}

}  // namespace

AdminService::AdminService()
    : waitDurationSec_(AppInfo::IsProduction() ? kProductionHoldSec : kTestingHoldSec) {}

void AdminService::Start() {
    if (const auto key = ParseKey(LaunchSettings::Text("admin_unlock_key"))) {
        unlockKey_ = *key;
    } else {
        Log::Warning("The setting admin_unlock_key names no key; using F12");
    }
    tapDirections_ = LaunchSettings::Text("admin_unlock_taps");
    // FitsNextStep indexes this string by the tap count, so a wrong length must never reach it.
    // Without the subscription the count stays 0 until a hold begins, and only the other
    // conditions in IsArmed can arm the service.
    if (tapDirections_.size() != kPatternTaps - 1 ||
        tapDirections_.find_first_not_of("UDLR") != std::string::npos) {
        Log::Warning(
            "The setting admin_unlock_taps is not five of the letters U, D, L and R; taps unlock nothing");
        return;
    }
    Input::OnFingerTap().Subscribe(*this, [this](const Finger& finger) { OnTap(finger.position); });
}

void AdminService::OnTap(Vec2 point) {
    if (seqCount_ == kHoldBegun) return;
    const double now = Time::Realtime();
    // A tap that comes too late starts a new pattern, even after a complete one. The extremes let
    // the first tap set both bounds.
    if (seqCount_ == 0 || now - lastTap_ > kLongestTapGapSec) {
        seqCount_ = 0;
        top_ = std::numeric_limits<float>::lowest();
        bottom_ = std::numeric_limits<float>::max();
    }
    // Taps at heights 300 and 500 make the band 300 to 500. A tap that does not fit leaves the
    // count alone but still becomes the point from which the next step is measured.
    if (FitsNextStep(point) && ++seqCount_ <= kBoundingTaps) {
        top_ = std::max(top_, point.y);
        bottom_ = std::min(bottom_, point.y);
    }
    lastTap_ = now;
    lastP_ = point;
}

bool AdminService::FitsNextStep(Vec2 point) const {
    if (seqCount_ == 0) return true;
    if (seqCount_ >= kPatternTaps) return false;
    if (seqCount_ >= kBoundingTaps && (point.y < bottom_ || point.y > top_)) return false;
    return DirectionOf(point - lastP_) == tapDirections_[seqCount_ - 1];
}

bool AdminService::IsArmed() const {
    if (Platform::IsEditor()) return true;
    const InfraState& state = InfraState::Instance();
    // The pattern, a hidden HUD or record mode is enough, but each needs the developer country as
    // well.
    return (seqCount_ >= kPatternTaps || !state.ShowHud.Value() || state.RecordMode.Value()) &&
           state.CountryCode.Value() == DebugX::DeveloperCountry();
}

void AdminService::Update() {
    if (!IsArmed()) return;
    if (!Input::GetKey(unlockKey_) && Input::Touches().size() != kHoldFingers) {
        resetStickyStart_ = -1;
        return;
    }
    seqCount_ = kHoldBegun;
    if (resetStickyStart_ < 0) resetStickyStart_ = Time::UnscaledNow();
    // This point is reached on each further frame of the hold; SetMainPanelActive ignores the
    // repeats while the panel is open.
    if (Time::UnscaledNow() - resetStickyStart_ <= waitDurationSec_) return;
    AdminCanvas::instance().SetMainPanelActive(true);
    InfraState::Instance().ForceDev.SetValue(true);
}
