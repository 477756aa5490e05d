#include <fmt/core.h>

#include "driver/simulation.h"
#include "gameplay/player/player_controller.h"
#include "measurements.h"
#include "process_facts.h"
#include "services/analytics/beacon_sender.h"
#include "services/analytics/vantrel_analytics.h"
#include "tour.h"

namespace {

constexpr int kLevelLoads = 200;
constexpr int kDashesInEachTheme = 4;
constexpr int kMostFramesToMove = 60;

/// 1 when the frame that takes the key press also shows the hero elsewhere.
int FramesUntilHeroMoves(Tour& tour) {
    tour.Enter(1, "level 1");
    Simulation::RunSeconds(1);
    const GameObject& hero = PlayerController::instance().GetObject();
    const Vec2 start = hero.Position();
    Replayer::Press(tour.AllSolutions().at(1).front().dir);
    int frames = 1;
    for (; hero.Position() == start && frames < kMostFramesToMove; ++frames) Simulation::RunFrames();
    return frames;
}

void LoadLevels(Tour& tour, int count) {
    const int levels = static_cast<int>(tour.AllSolutions().size());
    for (int load = count - 1; load >= 0; --load) tour.Enter(load % levels + 1, "level");
}

}  // namespace

void MeasureMemory(const LaunchOptions& options) {
    Tour tour(options, App::Mode::Windowed);
    tour.VisitEveryWindow();
    fmt::print("frames_to_move {}\n", FramesUntilHeroMoves(tour));

    const int lastLevel = tour.AllSolutions().rbegin()->first;
    for (const char* theme : Tour::kThemes) {
        Tour::SetTheme(theme);
        tour.Enter(lastLevel, theme);
        tour.Dash(lastLevel, kDashesInEachTheme);
    }

    // Without a host the events stay queued, up to a limit that a long sitting reaches.
    for (int event = 0; event < BeaconSender::MAX_QUEUED_BEACONS; ++event) VantrelAnalytics::Info("bench");
    // The first round reads and rasterises what the levels show.
    LoadLevels(tour, lastLevel);
    const double residentMb = ProcessFacts::ResidentMb();
    const double heapMb = ProcessFacts::HeapMb();
    LoadLevels(tour, kLevelLoads);
    fmt::print("resident_growth_mb {:+.2f}\n", ProcessFacts::ResidentMb() - residentMb);
    fmt::print("heap_growth_mb {:+.2f}\n", ProcessFacts::HeapMb() - heapMb);
    fmt::print("peak_mb {:.1f}\n", ProcessFacts::PeakResidentMb());
}
