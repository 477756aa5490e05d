#include "random_player/stuck_screen.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "driver/actions.h"
#include "driver/simulation.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "levels/board.h"
#include "levels/replay.h"
#include "random_player/targets.h"
#include "screens/clouds_transition_canvas.h"
#include "screens/ui_system.h"
#include "ui/devpanel/admin_canvas.h"
#include "ui/windows/v_window.h"

namespace {

/// Of frames in which the game did not ask for patience; the random player waits up to about 4 s at a time.
constexpr double kQuietSec = 8;
/// However the game asks for patience. A level that loads under the clouds takes a few seconds.
constexpr double kLongestWaitSec = 30;
/// Window animations take up to a second, and whatever a click starts has begun to move by then.
constexpr double kClickGraceSec = 1.5;
constexpr double kKeyGraceSec = 0.5;
constexpr int kRounds = 2;
/// Of each round, the topmost first; a level map shows many buttons of one kind.
constexpr std::size_t kMostButtonsTried = 16;
constexpr char kAdminCanvas[] = "AdminCanvas";

int FramesIn(double seconds) {
    return static_cast<int>(seconds / Time::kFrameSec);
}

bool IsTheDevelopers(const std::string& canvas) {
    return canvas == kAdminCanvas || canvas == Target::kPanel;
}

/// The buttons the watch may try, topmost first.
std::vector<Target> ButtonsToTry() {
    std::vector<Target> targets = VisibleTargets();
    std::erase_if(targets, [](const Target& target) { return IsTheDevelopers(target.window); });
    std::ranges::reverse(targets);
    if (targets.size() > kMostButtonsTried) targets.resize(kMostButtonsTried);
    return targets;
}

Json Seen() {
    Json canvases = Json::array();
    for (const Canvas* canvas : Canvas::Shown()) {
        if (!IsTheDevelopers(canvas->GetObject().name)) canvases.push_back(canvas->GetObject().name);
    }
    Json buttons = Json::array();
    for (const Target& target : VisibleTargets()) {
        if (!IsTheDevelopers(target.window))
            buttons.push_back({target.window, target.name, target.isExposed});
    }
    Json hero = nullptr;
    if (const PlayerController* player = PlayerController::TryInstance(); player && player->IsAlive()) {
        const Cell cell = player->UnitGetCellOfCurrentPosition();
        hero = {cell.x, cell.y};
    }
    return {{"canvases", canvases},
            {"buttons", buttons},
            {"level", Game::Instance().PrettyLevelNum()},
            {"hero", hero}};
}

/// A busy marker, the clouds, or a window on its way in or out.
bool AsksForPatience() {
    const UISystem& ui = UISystem::Instance();
    if (ui.IsBusy() ||
        (ui.CloudsTransition && ui.CloudsTransition->state != CloudsTransitionCanvas::State::Hidden))
        return true;
    return std::ranges::any_of(VWindow::ActiveWindows, [](const Ref<VWindow>& window) {
        return window && (window->state == VWindowState::Opening || window->state == VWindowState::Closing);
    });
}

std::string Describe(const Json& seen) {
    std::vector<std::string> canvases = seen["canvases"].get<std::vector<std::string>>();
    return fmt::format("{}, hero {}", fmt::join(canvases, " "), seen["hero"].dump());
}

}  // namespace

StuckScreenWatch::StuckScreenWatch(Tally& tally)
    : tally_(tally), seen_(Seen()), sameSinceFrame_(Time::FrameCount()), lastLookFrame_(Time::FrameCount()) {}

std::optional<std::string> StuckScreenWatch::Look() {
    return LookAfter(kQuietSec, kLongestWaitSec);
}

std::optional<std::string> StuckScreenWatch::LookBeforeLeaving() {
    return LookAfter(kQuietSec / 2, kQuietSec / 2);
}

std::optional<std::string> StuckScreenWatch::LookAfter(double quietSec, double waitSec) {
    const bool patient = AsksForPatience();
    const std::int64_t now = Time::FrameCount();
    if (!patient) idleFrames_ += now - lastLookFrame_;
    lastLookFrame_ = now;
    // The panel covers the game, and the developer's own clicks are no player's.
    if (AdminCanvas::instance().IsMainPanelActive()) {
        seen_ = nullptr;
        return std::nullopt;
    }
    if (Engine::IsQuitting() || HasChanged()) return std::nullopt;
    if (idleFrames_ < FramesIn(quietSec) && now - sameSinceFrame_ < FramesIn(waitSec)) return std::nullopt;
    return TryTheWayOut();
}

bool StuckScreenWatch::HasChanged() {
    Json seen = Seen();
    if (seen == seen_) return false;
    seen_ = std::move(seen);
    sameSinceFrame_ = lastLookFrame_ = Time::FrameCount();
    idleFrames_ = 0;
    return true;
}

std::optional<std::string> StuckScreenWatch::TryTheWayOut() {
    const Json before = seen_;
    tally_.Add("totals", "quiet screens tried");
    std::vector<std::string> tried;
    // A click may land on the panel's button, and the panel then covers the game.
    const auto hasChanged = [this] {
        return Engine::IsQuitting() || AdminCanvas::instance().IsMainPanelActive() || HasChanged();
    };
    for (int round = 1; round <= kRounds; ++round) {
        for (const Target& target : ButtonsToTry()) {
            Log::Info(
                fmt::format("> frame {}: is the screen stuck? click {}", Time::FrameCount(), target.Kind()));
            if (round == 1) tried.push_back(target.Kind());
            Actions::ClickAt(target.centre);
            if (Simulation::RunUntil(hasChanged, kClickGraceSec)) return std::nullopt;
        }
        for (const Cell& dir : kFourWays) {
            Replayer::Press(dir);
            if (Simulation::RunUntil(hasChanged, kKeyGraceSec)) return std::nullopt;
        }
    }
    const double stuckSec = static_cast<double>(Time::FrameCount() - sameSinceFrame_) * Time::kFrameSec;
    return fmt::format("a screen takes no click for {:.0f} s: {}; tried {} and the arrows, {} times",
                       stuckSec, Describe(before), fmt::join(tried, " "), kRounds);
}
