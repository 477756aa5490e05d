/*
 * Measures the process memory and sends it to the analytics whenever the configured interval has
 * passed. `Awake` sets the last time to the lowest float, so the first `Update` reports at once.
 */
#include "foundation/diagnostics/memory_track_service.h"

#include "config/rc_base.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/time_utils.h"
#include "platform/process_memory.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/lifecycle/game_central.h"

void MemoryTrackService::Update() {
    const float now = TimeUtils::RealtimeSinceStartup();
    if (now < lastTime_ + RCBase::conf().memory_stats_interval) return;
    // Counted from the actual report, so a long stall leads to one report and not to several.
    lastTime_ = now;
    CollectAndReport();
}

void MemoryTrackService::CollectAndReport() {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    GameCentral::instance().CheckIfUserIsAdBlocker();
    const ProcessMemory memory = ProcessMemory::Measure();
    // Integer division drops the remainder: 1.9 MiB is reported as 1.
    const Json stats = {
        {"heap_in_use", memory.heapInUse / kMiB},
        {"arena_used", memory.arenaUsed / kMiB},
        {"arena_size", memory.arenaSize / kMiB},
        {"total_reserved", memory.reserved / kMiB},
        {"total_allocated", memory.resident / kMiB},
        {"ad_blocker", InfraState::Instance().UserIsAdBlocker.Value()},
    };
    VantrelAnalytics::Info("memory.stats", stats);
}
