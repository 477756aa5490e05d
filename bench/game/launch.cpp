/*
 * Prints when the first playable frame was shown, and then quits. Each frame start judges the
 * scene that the frame before has left, and dates that frame as its noted start plus the time it
 * worked.
 */
#include <cmath>

#include <fmt/core.h>

#include "app/app.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "gameplay/player/player_controller.h"
#include "measurements.h"
#include "process_facts.h"

namespace {

bool IsPlayable() {
    return PlayerController::instance().IsAlive() || CanvasQuery::Find("LobbyCanvas");
}

long long LastFrameWorkUs() {
    const FrameTiming& timing = Engine::LastFrameTiming();
    // Waiting is left out: a loop of 16.7 ms with 12.2 ms of waiting gives 4500.
    return std::llround((timing.loopMs - timing.waitMs) * 1000);
}

}  // namespace

void MeasureLaunch(const LaunchOptions& options) {
    App app(options, App::Mode::Windowed);
    app.StartGame();

    // At the start of a frame the scene is still as the frame before has shown it.
    const Lifetime watching;
    long long lastFrameStartUs = 0;
    Engine::OnFrameStart().Subscribe(watching, [&lastFrameStartUs] {
        // Zero means that no frame has gone before.
        if (lastFrameStartUs != 0 && IsPlayable()) {
            fmt::print("shown_at_us {}\n", lastFrameStartUs + LastFrameWorkUs());
            fmt::print("window {} {}\n", Display::PixelSize().x, Display::PixelSize().y);
            Engine::Quit();
        }
        // Noted last, because the lines above need the previous start.
        lastFrameStartUs = ProcessFacts::WallClockUs();
    });
    Engine::Run();
}
