#include <fmt/core.h>

#include "app/app.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "gameplay/player/player_controller.h"
#include "measurements.h"
#include "process_facts.h"

namespace {

/// Long enough for the windows to open and the first pictures to be rasterised.
constexpr double kSettleSec = 2;
constexpr double kMeasuredSec = 4;
/// Gives up on a screen that never comes, on a machine however busy.
constexpr double kPatienceSec = 120;

bool IsAtRest() {
    if (CanvasQuery::Find("PrivacyNoticeCanvas")) return false;
    return CanvasQuery::Find("LobbyCanvas") || PlayerController::instance().IsAlive();
}

}  // namespace

void MeasureRest(const LaunchOptions& options) {
    App app(options, App::Mode::Windowed);
    app.StartGame();

    // Real time throughout: a simulated clock would run the frames as fast as it can.
    const Lifetime watching;
    const double startMs = static_cast<double>(ProcessFacts::WallClockUs()) / 1e3;
    double restSinceMs = 0, measuredFromMs = 0, processorFromMs = 0;
    int framesMeasured = 0;
    bool pressed = false;
    Engine::OnFrameStart().Subscribe(watching, [&] {
        const double nowMs = static_cast<double>(ProcessFacts::WallClockUs()) / 1e3;
        if (nowMs - startMs > kPatienceSec * 1e3) {
            fmt::print(stderr, "quillomar-measure: the game did not come to rest\n");
            return Engine::Quit(1);
        }
        // The new player's first screen waits for its notice to be closed, as a player's click does.
        if (const auto close = CanvasQuery::Find("CloseBtn");
            close && CanvasQuery::Find("PrivacyNoticeCanvas")) {
            Input::SendMouseMove(close->centre);
            Input::SendMouseButton(!pressed, close->centre);
            pressed = !pressed;
            return;
        }
        if (!IsAtRest()) {
            restSinceMs = 0;
            return;
        }
        if (restSinceMs == 0) restSinceMs = nowMs;
        if (measuredFromMs == 0) {
            if (nowMs - restSinceMs < kSettleSec * 1e3) return;
            measuredFromMs = nowMs;
            processorFromMs = ProcessFacts::ProcessCpuMs();
            return;
        }
        ++framesMeasured;
        if (nowMs - measuredFromMs < kMeasuredSec * 1e3) return;
        const double wallMs = nowMs - measuredFromMs;
        fmt::print("rest_cores {:.3f}\n", (ProcessFacts::ProcessCpuMs() - processorFromMs) / wallMs);
        fmt::print("rest_fps {:.1f}\n", framesMeasured * 1e3 / wallMs);
        Engine::Quit();
    });
    Engine::Run();
}
