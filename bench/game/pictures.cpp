#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "measurements.h"
#include "tour.h"

namespace {

/// Half a second of the simulated clock.
constexpr int kFramesBetweenShots = 30;

}  // namespace

void MeasurePictures(const LaunchOptions& options, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Tour tour(options, App::Mode::Windowed);
    const Lifetime watching;
    int frame = 0, shots = 0;
    // At the start of a frame the window holds the picture of the frame before.
    Engine::OnFrameStart().Subscribe(watching, [&] {
        if (++frame % kFramesBetweenShots != 0) return;
        std::string stop = tour.Stop();
        std::ranges::replace(stop, ' ', '-');
        Display::SaveScreenshot(folder / fmt::format("{:04}-{}.png", shots++, stop));
    });

    tour.VisitEveryWindow();
    const int lastLevel = tour.AllSolutions().rbegin()->first;
    for (const char* theme : Tour::kThemes) {
        Tour::SetTheme(theme);
        tour.Enter(lastLevel, theme);
        tour.Dash(lastLevel, 3);
    }
    fmt::print("shots {}\n", shots);
}
