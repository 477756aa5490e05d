/*
 * Tours the headless game while the meter books each frame under the tour's current stop, so a new
 * stop name starts a new series. A first pass plays every level and picks the one with the highest
 * 90th percentile; that level is then played in each theme. The table and the summary lines are
 * read from the same series at the end.
 */
#include <algorithm>
#include <ranges>
#include <string>

#include <fmt/core.h>

#include "frame_meter.h"
#include "measurements.h"
#include "tour.h"

namespace {

/// The series of the pass that finds the busiest level begin with this, and stay out of the table.
constexpr char kSurvey[] = "survey of level ";

std::string SurveyOf(int level) {
    return kSurvey + std::to_string(level);
}

std::string InTheme(int level, const char* theme) {
    return fmt::format("level {}, {}", level, theme);
}

int FindBusiestLevel(Tour& tour, FrameMeter& meter) {
    const auto levels = tour.AllSolutions() | std::views::keys;
    for (const int level : levels) {
        tour.Enter(level, SurveyOf(level));
        tour.Win(level);
    }
    return std::ranges::max(levels, {},
                            [&](int level) { return meter.Series(SurveyOf(level)).PercentileMs(90); });
}

void PrintTable(const FrameMeter& meter) {
    fmt::print("| Screen | Frames | Median, ms | 99th percentile, ms | Worst, ms | Most draw calls |\n");
    fmt::print("|---|--:|--:|--:|--:|--:|\n");
    for (const FrameSeries& series : meter.AllSeries()) {
        if (series.name.starts_with(kSurvey)) continue;
        fmt::print("| {} | {} | {:.2f} | {:.2f} | {:.1f} | {} |\n", series.name, series.costsMs.size(),
                   series.PercentileMs(50), series.PercentileMs(99), series.PercentileMs(100),
                   series.mostDrawCalls);
    }
}

}  // namespace

void MeasureFrames(const LaunchOptions& options) {
    Tour tour(options, App::Mode::Headless);
    // Made after the tour and so destroyed before it, as the callback refers to the tour.
    FrameMeter meter([&tour] { return tour.Stop(); });
    tour.VisitEveryWindow();

    const int busiest = FindBusiestLevel(tour, meter);
    double worstPercentileMs = meter.Series(SurveyOf(busiest)).PercentileMs(99);
    for (const char* theme : Tour::kThemes) {
        // This entry gets past the won level, so the theme changes with a level in play. The next
        // one loads the level again, and its frames go under the theme's name.
        tour.Enter(busiest, "level load");
        Tour::SetTheme(theme);
        tour.Enter(busiest, InTheme(busiest, theme));
        tour.Win(busiest);
        worstPercentileMs =
            std::max(worstPercentileMs, meter.Series(InTheme(busiest, theme)).PercentileMs(99));
    }

    PrintTable(meter);
    fmt::print("busiest_level {}\nbusiest_p99_ms {:.2f}\n", busiest, worstPercentileMs);
    // The survey counts here too, so this can exceed the highest figure in the table.
    fmt::print("most_draw_calls {}\n",
               std::ranges::max(meter.AllSeries() | std::views::transform(&FrameSeries::mostDrawCalls)));
}
