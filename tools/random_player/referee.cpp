/*
 * Judges one launch by listening: to the log from its construction on, and to level events and the
 * start of each frame from WatchGame on. Any check that finds something calls Fail, which keeps
 * the first fault and asks the engine to quit; whoever runs the launch reads the fault afterwards.
 * The rules decide which messages are faults and whether counts and screens are checked, while the
 * alarm for hanging frames and the counting for the tally go on under all of them.
 */
#include "random_player/referee.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "driver/snapshot.h"
#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/level_up_system.h"
#include "screens/ui_system.h"
#include "services/lifecycle/game_central.h"

namespace {

/// Real seconds after which a frame is taken to hang, and SIGALRM ends the process.
constexpr unsigned kLongestFrameSec = 300;

std::string LevelName(int number) {
    return fmt::format("{:02}", number);
}

// A window on its way out counts as closed, or the change from one screen to the next would look
// like two at once.
bool IsOpen(const Ref<Canvas>& canvas) {
    return canvas->IsActiveAndEnabled() && !canvas->GetObject().Get<VWindow>().IsLeaving();
}

}  // namespace

Referee::Referee(Rules rules, Tally& tally) : rules_(rules), tally_(tally) {
    // Covers the start-up, before there are frame starts to renew it. A new call replaces the
    // pending alarm, so the time runs for each frame afresh.
    alarm(kLongestFrameSec);
    Log::OnMessage().Subscribe(
        *this, [this](Log::Level level, const std::string& text) { CheckMessage(level, text); });
}

void Referee::WatchGame() {
    // Hands over each window's name with a count of 0, hidden ones included, so the tally also
    // hears of screens that this launch may not reach.
    for (const VWindow* window : Scene::FindAll<VWindow>(Inactive::Include)) {
        tally_.Add("screens", window->GetObject().name, 0);
    }
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] {
        // The same for levels: when level 2 of 3 is ready, they add 0, 1 and 0.
        for (int number = 1; number <= Game::Instance().NumLevels(); ++number) {
            tally_.Add("levels played", LevelName(number),
                       number == Game::Instance().PrettyLevelNum() ? 1 : 0);
        }
    });
    GameManager::Instance().OnLevelWon.Subscribe(*this, [this](int number) {
        tally_.Add("levels won", LevelName(number));
        tally_.Add("totals", "wins");
    });
    GameManager::Instance().OnLevelLost.Subscribe(*this, [this](int) { tally_.Add("totals", "losses"); });
    Game::Instance().OnRevive.Subscribe(*this, [this] { tally_.Add("totals", "revives"); });

    Engine::OnFrameStart().Subscribe(*this, [this] {
        alarm(kLongestFrameSec);
        CountScreens();
        // A developer's keys can bring about odd counts and overlapping screens, so only the two
        // steps above apply.
        if (rules_ == Rules::Developer) return;
        CheckCounts();
        CheckScreens();
    });
}

// The fault is stored before the snapshot is taken, so an error logged meanwhile comes back here
// and ends at the first line. While the engine is already quitting, the fault is still kept, but
// nothing more is done.
void Referee::Fail(const std::string& reason) {
    if (fault_) return;
    fault_ = fmt::format("frame {}: {}", Time::FrameCount(), reason);
    if (Engine::IsQuitting()) return;
    // Replaces invalid UTF-8, which would otherwise make dump throw and hide the real fault.
    Log::Info("On screen: " + TakeSnapshot().dump(-1, ' ', false, Json::error_handler_t::replace));
    Engine::Quit();
}

Json Referee::Progress() {
    Game& game = Game::Instance();
    std::string stars;
    // One entry for each level below the highest unlocked: 3 stars, then 2 with the reward
    // claimed, then 1 give "32+1".
    for (int number = 1; number < game.PrettyMaxUnlockedLevelNum(); ++number) {
        const LevelData& record = game.GetLevelDataForPrettyLevelNum(number);
        stars += fmt::format("{}{}", record.StarsCollected, record.RewardClaimed ? "+" : "");
    }
    return {{"unlocked", game.PrettyMaxUnlockedLevelNum()},
            {"stars", stars},
            {"coins", V::State().Coins.Value()},
            {"shields", GamePowerupsSystem::Instance().Shield().Amount.Value()},
            {"score", LevelUpSystem::Instance().TotalScore.Value()}};
}

void Referee::CheckMessage(Log::Level level, const std::string& text) {
    if (level != Log::Level::Exception && level != Log::Level::Error) return;
    // An exception that the game catches itself is logged as an error event that describes it.
    const bool isException =
        level == Log::Level::Exception || text.find("\"ClassName\"") != std::string::npos;
    // Strict rules fail on errors and exceptions alike, broken services only on exceptions, and a
    // developer's on neither.
    if (rules_ == Rules::Strict || (rules_ == Rules::BrokenServices && isException)) Fail("logged: " + text);
}

void Referee::CheckCounts() {
    GameRegenSystem& regen = GameRegenSystem::Instance();
    const std::array<std::pair<const char*, int>, 4> counts{{
        {"coins", V::State().Coins.Value()},
        {"lives", regen.Lives().Value.Value()},
        {"chests", regen.Chests().Value.Value()},
        {"shields", GamePowerupsSystem::Instance().Shield().Amount.Value()},
    }};
    for (const auto& [name, count] : counts) {
        if (count < 0) Fail(fmt::format("{} {}", count, name));
    }
}

void Referee::CheckScreens() {
    const UISystem& ui = UISystem::Instance();
    const std::array stages{ui.LobbyCanvas, ui.LevelWonCanvas, ui.LevelLostCanvas, ui.LevelReviveCanvas};
    // A living player counts as a place of its own beside the four canvases. None open is allowed,
    // as between two of them.
    const auto open =
        std::ranges::count_if(stages, IsOpen) + (PlayerController::instance().IsAlive() ? 1 : 0);
    if (open > 1) Fail("the game is in two places of the level loop at once");
}

// Counts a screen when it appears, not for each frame: one that stays for 500 frames counts once,
// and again after it has closed and reopened. The set merges canvases of the same name.
void Referee::CountScreens() {
    std::set<std::string> shown;
    for (const Canvas* canvas : Canvas::Shown()) shown.insert(canvas->GetObject().name);
    for (const std::string& name : shown) {
        if (!shown_.contains(name)) tally_.Add("screens", name);
    }
    shown_ = std::move(shown);
}
