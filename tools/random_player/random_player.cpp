/*
 * Picks one random deed after another and carries it out as simulated input, running the frames
 * that it takes. Act chooses between developer keys, windows, the recorded solution and free play,
 * depending on what is on screen. The plan is made when a level is ready, used up dash by dash,
 * and dropped when the player is no longer alive. Aimed clicks are counted in the tally, which in
 * turn steers later aims towards what was clicked less, and the notes in the log let a fault be
 * traced back to the deeds before it.
 */
#include "random_player/random_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "driver/actions.h"
#include "driver/simulation.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "levels/board.h"
#include "services/lifecycle/game_central.h"
#include "ui/devpanel/admin_canvas.h"

namespace {

// Awkward input for the panel's fields: the largest 32-bit integer, a number far below the
// smallest one, one too large for a float, unfinished JSON and unclosed tags.
constexpr std::array kTypedTexts{"0",   "1",    "-1", "7",     "2147483647", "-99999999999", "0.001", "1e40",
                                 "nan", "true", "",   "candy", "{\"a\":",    "<b><color=",   "ü|;=,"};
constexpr double kUnlockHoldSec = 1.2;
constexpr double kVideoSec = 3;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

void Note(const std::string& deed) {
    Log::Info(fmt::format("> frame {}: {}", Time::FrameCount(), deed));
}

/// Novelty, but for the buttons that lead deeper into the game and those that cut a visit short.
double Appeal(const Target& target, const Tally& tally) {
    // Tested first, so that it also holds inside the panel, where other buttons weigh 2. For the
    // rest the weight falls with the clicks so far: 1 for none, 0.5 after 3, 0.1 after 99.
    if (target.name.starts_with("Del Data")) return 0.1;
    if (target.name == "PlayBtn" || target.name == "ContinueBtn" || target.window == Target::kPanel) return 2;
    return 1 / std::sqrt(1 + static_cast<double>(tally.Count("clicks", target.Kind())));
}

}  // namespace

// A developer gets the full list of keys, whatever was passed in.
RandomPlayer::RandomPlayer(std::uint64_t seed, bool isDeveloper, std::vector<Key> keys, Tally& tally)
    : dice_(seed),
      isDeveloper_(isDeveloper),
      keys_(isDeveloper ? std::vector(kDeveloperKeys.begin(), kDeveloperKeys.end()) : std::move(keys)),
      tally_(tally) {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] { PlanLevel(); });
}

void RandomPlayer::Act() {
    // The rest of a solution is of no use once its run has ended.
    if (!PlayerController::instance().IsAlive()) plan_ = {};
    const bool inPanel = AdminCanvas::instance().IsMainPanelActive();
    if (isDeveloper_ && dice_.Percent(inPanel ? 30 : 8)) return ActAsDeveloper();
    // Keys that win, lose or leave a level are the likeliest to strand a window that stands over it.
    if (!isDeveloper_ && !keys_.empty() && dice_.Percent(IsLevelInPlay() ? 1 : 8)) return PressKeys();
    // An open panel counts as a window even while a level is in play, so no planned dash is spent
    // behind it.
    if (inPanel || !IsLevelInPlay()) return ActInWindows();
    plan_.empty() ? ActInLevel() : FollowSolution();
}

// An empty plan means free play. That is the case for a level without a recorded solution, and by
// chance for a quarter of the others.
void RandomPlayer::PlanLevel() {
    plan_ = {};
    const auto solution = solutions_.find(Game::Instance().PrettyLevelNum());
    if (solution == solutions_.end() || dice_.Percent(25)) return;
    // Only a view into solutions_, which therefore must not change while a plan is followed.
    plan_ = solution->second;
    // A random dash seldom gets far enough to meet the dangers deep in a level.
    if (dice_.Percent(35)) plan_ = plan_.first(dice_.Between(1, static_cast<int>(plan_.size())));
}

void RandomPlayer::FollowSolution() {
    // The whim leaves the plan as it is, so the next turn goes on with the same dash.
    if (dice_.Percent(3)) return dice_.Percent(50) ? Click(1) : LeaveAndReturn();
    const TimedDash dash = plan_.front();
    // Removed before any frame runs, because a level that becomes ready during the wait calls
    // PlanLevel, and the new plan must not lose its first dash.
    plan_ = plan_.subspan(1);
    Note(fmt::format("dash {} at {}", LetterOf(dash.dir), dash.frame));
    // The second condition ends the wait if the level stops being in play before the dash is due.
    Simulation::RunUntil([&] { return replayer_.Frame() >= dash.frame || !IsLevelInPlay(); });
    Replayer::Press(dash.dir);
}

void RandomPlayer::ActInLevel() {
    // One roll shares out the turn: 82 in 100 dash, 6 wait, 6 click and 6 do something odd.
    const int roll = dice_.Between(1, 100);
    if (roll <= 82) return Dash();
    if (roll <= 88) return Wait();
    roll <= 94 ? Click(1) : ActOddly();
}

void RandomPlayer::ActInWindows() {
    // Lets some videos run on for a while instead of skipping them at once.
    if (dice_.Percent(40) && CanvasQuery::Find("AdSkipBtn")) return Simulation::RunSeconds(kVideoSec);
    // Here 40 in 100 click once, 10 click twice, 32 wait and 18 do something odd.
    const int roll = dice_.Between(1, 100);
    if (roll <= 40) return Click(1);
    if (roll <= 50) return Click(2);
    roll <= 82 ? Wait() : ActOddly();
}

void RandomPlayer::ActOddly() {
    // The default takes both 7 and 8, so two fingers are twice as likely as any other case.
    switch (dice_.Between(1, 8)) {
        case 1:
            return Dash();
        case 2:
            return Drag();
        case 3:
            return LeaveAndReturn();
        case 4:
            return JumpClock();
        case 5:
            Note("click anywhere");
            return Actions::ClickAt(AnyPoint());
        case 6:
            return Click(dice_.Between(2, 5));
        default:
            return TouchWithTwoFingers();
    }
}

void RandomPlayer::ActAsDeveloper() {
    if (AdminCanvas::instance().IsMainPanelActive() && dice_.Percent(80)) {
        if (dice_.Percent(40)) return Drag();
        const std::string text = dice_.Pick(kTypedTexts);
        // The click comes first to give a field the focus. Ctrl+A then selects the old text, so
        // that the new one replaces it, and Return confirms it.
        Click(1);
        Note("type " + text);
        Actions::Press({Key::LCtrl, Key::A});
        Input::SendText(text);
        return Actions::Press({Key::Return});
    }
    // Also reached with the panel open, in the turns that neither drag nor type.
    if (dice_.Percent(20)) {
        Note("unlock the panel");
        return Actions::Press({Key::F12}, kUnlockHoldSec);
    }
    PressKeys();
}

// Needs at least one key in keys_, which Act checks for a player who is no developer. The keys are
// pressed together, and the same one may be drawn twice.
void RandomPlayer::PressKeys() {
    std::vector<Key> keys;
    for (int count = dice_.Percent(80) ? 1 : 2; count > 0; --count) {
        keys.push_back(dice_.Pick(keys_));
        Note(fmt::format("key {}", KeyName(keys.back())));
        tally_.Add("developer keys", std::string(KeyName(keys.back())));
    }
    if (dice_.Percent(5)) keys.insert(keys.begin(), dice_.OneOf({Key::LShift, Key::LCtrl}));
    Actions::Press(keys);
}

Vec2 RandomPlayer::ChooseTarget() {
    std::vector<Target> targets = VisibleTargets();
    // One aim in ten keeps the covered buttons in the draw, to try clicks that something else
    // should catch.
    if (dice_.Percent(90)) std::erase_if(targets, [](const Target& target) { return !target.isExposed; });
    if (targets.empty()) return AnyPoint();

    std::vector<double> weights;
    for (const Target& target : targets) {
        // Buttons of one kind share its weight, so a list of ten rows that were never clicked gets
        // 0.1 for each row and is as likely as one single new button.
        const auto alike = std::ranges::count(targets, target.Kind(), &Target::Kind);
        weights.push_back(Appeal(target, tally_) / static_cast<double>(alike));
    }
    const Target& target = targets[dice_.Weighted(weights)];
    Note(fmt::format("aim at {}/{}{}", target.window, target.name, target.isExposed ? "" : " (covered)"));
    // A covered button adds nothing, since the click may not reach it, and so keeps its appeal.
    tally_.Add("clicks", target.Kind(), target.isExposed ? 1 : 0);
    return target.centre;
}

// Reaches 20 units past each edge, so some points lie off the screen.
Vec2 RandomPlayer::AnyPoint() {
    constexpr int kBeyond = 20;
    const Cell size(Screen::kSize);
    return Cell{dice_.Between(-kBeyond, size.x + kBeyond), dice_.Between(-kBeyond, size.y + kBeyond)};
}

void RandomPlayer::Click(int times) {
    // Chosen once, so later clicks hit the same point even if the first one has changed the
    // screen.
    const Vec2 point = ChooseTarget();
    Note(fmt::format("click {} times", times));
    Input::SendMouseMove(point);
    for (int click = 0; click < times; ++click) {
        for (const bool down : {true, false}) {
            Input::SendMouseButton(down, point);
            // At least one frame passes between press and release, so the game sees them as
            // separate steps.
            Simulation::RunFrames(dice_.OneOf({1, 1, 2, 5}));
        }
    }
}

void RandomPlayer::TouchWithTwoFingers() {
    // Both fingers may get the same target. The second stays down for up to 40 frames after the
    // first has lifted, or lifts with no frame between.
    const std::array points{ChooseTarget(), ChooseTarget()};
    Note("touch with two fingers");
    Input::SendTouch(0, TouchPhase::Began, points[0]);
    Input::SendTouch(1, TouchPhase::Began, points[1]);
    Simulation::RunFrames(2);
    Input::SendTouch(0, TouchPhase::Ended, points[0]);
    Simulation::RunFrames(dice_.OneOf({0, 0, 1, 10, 40}));
    Input::SendTouch(1, TouchPhase::Ended, points[1]);
    Simulation::RunFrames();
}

void RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = dice_.Between(1, 20);
    Note("drag");
    Input::SendMouseButton(true, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Simulation::RunFrames();
        // With 4 frames the pointer goes to 0.25, 0.5, 0.75 and 1 of the way, so it arrives
        // exactly where the button is released.
        Input::SendMouseMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::SendMouseButton(false, to);
    Input::SendWheel(static_cast<float>(dice_.OneOf({0, 0, -5, 5})));
    Simulation::RunFrames(2);
}

void RandomPlayer::Dash() {
    const Cell dir = dice_.Pick(kFourWays);
    Note(fmt::format("dash {}", LetterOf(dir)));
    dice_.Percent(30) ? Actions::Swipe(dir) : Replayer::Press(dir);
    Simulation::RunFrames(dice_.Between(0, 15));
}

// Focus goes before the pause and comes back after it. Half of the absences are without a pause,
// and some include a clock jump, as after a long time away.
void RandomPlayer::LeaveAndReturn() {
    Note("leave and return");
    tally_.Add("totals", "focus changes");
    Engine::SetFocused(false);
    Engine::SetPaused(dice_.Percent(50));
    Simulation::RunFrames(dice_.Between(1, 10));
    if (dice_.Percent(40)) JumpClock();
    Engine::SetPaused(false);
    Engine::SetFocused(true);
}

void RandomPlayer::JumpClock() {
    // One jump in three goes backwards. The longest, 400 days, is 34,560,000 seconds and fits an
    // int.
    const int seconds =
        dice_.OneOf({10, kMinute, kMinute, kHour, kDay, 400 * kDay}) * dice_.OneOf({1, 1, -1});
    Note(fmt::format("clock {}", seconds));
    tally_.Add("totals", "clock jumps");
    Time::ShiftWallClock(seconds);
    Simulation::RunFrames();
}

// The upper bound is drawn first and the length below it second, which favours short waits: only
// one in eight can last up to 250 frames.
void RandomPlayer::Wait() {
    // Now and then long enough to sit through a countdown.
    Simulation::RunFrames(dice_.Between(1, dice_.OneOf({5, 5, 20, 20, 20, 40, 40, 250})));
}
