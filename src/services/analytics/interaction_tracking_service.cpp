/*
 * Samples the pointer once per Update, adds an entry to a text trace when the sample differs from
 * the last one, and hands the trace to BeaconSender. A flush comes from the interval check in
 * Update or from a change of the active level number, which Awake subscribes to. Both paths empty
 * the same trace, so an entry is sent with one flush only.
 */
#include "services/analytics/interaction_tracking_service.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "config/level_map/level_map_manager.h"
#include "config/rc_base.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "foundation/time/time_utils.h"
#include "services/analytics/beacon_sender.h"

namespace {

// The leading comma lets pairs be joined straight after the time: two fingers at 1200 ms give
// "1200,10,20,30,40|".
std::string PositionText(Vec2 position) {
    const Cell pixel(position * Display::PixelScale());
    return fmt::format(",{},{}", pixel.x, pixel.y);
}

// Touches win over the mouse, which is read only when no finger is down. Nothing pressed gives no
// value.
std::optional<std::string> ReadInput() {
    std::string touches;
    for (const Finger& touch : Input::Touches()) touches += PositionText(touch.position);
    if (!touches.empty()) return touches;
    if (Input::GetMouseButton()) return PositionText(Input::MousePosition());
    return std::nullopt;
}

std::optional<std::string> LevelName(int levelNum) {
    const auto& levelMap = LevelMapManager::Instance;
    if (!levelMap) return std::nullopt;
    return levelMap->PeekLevelNameBy1BasedLevelNum(levelNum, levelMap->ActiveLevelSetID());
}

}  // namespace

void InteractionTrackingService::Awake() {
    InfraState::Instance().ActiveLevelNumFlat.OnChange.Subscribe(
        *this, [this](int levelLeft, int /*current*/) { FlushTouches(levelLeft); });
}

void InteractionTrackingService::Update() {
    const int nowMs = TimeUtils::RealtimeSinceStartupMs();
    Record(nowMs);
    // The sum is made in 64 bits, so a large interval cannot overflow int. Record has already run,
    // so this frame's entry goes out too.
    if (nowMs >= int64_t{lastFlushTimeMs_} + RCBase::conf().touch_flush_interval_ms) {
        FlushTouches();
        lastFlushTimeMs_ = nowMs;
    }
}

void InteractionTrackingService::FlushTouches(int levelNum) {
    if (trace_.empty()) return;
    InfraState& state = InfraState::Instance();
    if (levelNum == -1) levelNum = state.ActiveLevelNumFlat.Value();
    const std::optional<std::string> levelName = LevelName(levelNum);
    // At a level change the active level is already the next one, while the trace belongs to the one left;
    // the record's own level fields say the same as the bag.
    BeaconSender::TrackBeacon("info", "app.touches",
                              {{"play_num", state.PlayNum.Value()},
                               {"level_num", levelNum},
                               {"level_name", OrNull(levelName)},
                               {"touches", std::exchange(trace_, {})}},
                              BeaconSender::DEFAULT_MODULE, /*urgent=*/false,
                              BeaconSender::MetaLevel{.level_num = levelNum, .level_name = levelName});
}

void InteractionTrackingService::Record(int nowMs) {
    std::optional<std::string> input = ReadInput();
    // A pointer held still adds nothing, and a release adds one bare "ms|". The last sample
    // outlives a flush, so a new trace does not repeat a held position.
    if (input == lastFrameInput_) return;
    trace_ += fmt::format("{}{}|", nowMs, input.value_or(""));
    lastFrameInput_ = std::move(input);
}
