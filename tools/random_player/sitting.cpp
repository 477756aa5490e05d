/*
 * Plays one launch: sets the clock, starts the game, compares the progress with that of the last
 * quit, lets the random player act, and writes down the state for the next launch. The tally and
 * the referee live outside the App's block, so the referee still listens while the App is taken
 * down. A fault leaves as an exception at the very end, after the files are written.
 */
#include "random_player/sitting.h"

#include <stdexcept>

#include "app/app.h"
#include "driver/simulation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "platform/files.h"
#include "random_player/random_player.h"
#include "random_player/stuck_screen.h"
#include "random_player/way_to_a_level.h"

namespace {

/// Without a window nothing is drawn unless asked for, and drawing in software is slow.
constexpr int kFramesPerPicture = 1500;
constexpr std::int64_t kFirstLaunchUnixMs = 1'800'000'000'000;

void SetWallClock(const Json& lastQuit, int awaySec) {
    // Moves the clock to the last quit plus the time away: 1,800,000,000,000 ms and 600 seconds
    // give 1,800,000,600,000. The first launch has a fixed start instead, so the real date does
    // not matter.
    const std::int64_t shiftMs = lastQuit.value("clock_ms", kFirstLaunchUnixMs) - Time::WallClockMs();
    Time::ShiftWallClock(static_cast<double>(shiftMs) / 1000 + awaySec);
}

void CheckProgressWasKept(const Json& lastQuit, Referee& referee) {
    const Json now = Referee::Progress();
    // Without a record, as at the first launch, this falls back to the present progress and the
    // check passes.
    const Json then = lastQuit.value("progress", now);
    if (then != now) referee.Fail("quit with " + then.dump() + " and came back to " + now.dump());
}

void PlayUntil(int lastFrame, RandomPlayer& player, Referee& referee, Tally& tally) {
    StuckScreenWatch watch(tally);
    std::int64_t nextPicture = kFramesPerPicture;
    // A deed can run many frames, so play may end somewhat after the last frame.
    while (Time::FrameCount() < lastFrame && !Engine::IsQuitting()) {
        player.Act();
        if (const auto stuck = watch.Look()) referee.Fail(*stuck);
        if (Time::FrameCount() < nextPicture) continue;
        Display::Capture();
        nextPicture += kFramesPerPicture;
    }
    if (const auto stuck = watch.LookBeforeLeaving()) referee.Fail(*stuck);
}

}  // namespace

void Sitting::Play() const {
    const bool isDeveloper = rules == Referee::Rules::Developer;
    const Json lastQuit = Json::parse(Files::Read(lastQuitFile).value_or("{}"));
    Tally tally = Tally::Load(tallyFile);
    Referee referee(rules, tally);
    {
        // Comes before the App, so that random draws during its start-up repeat too.
        Random::Seed(seed);
        App app(options, App::Mode::Headless);
        SetWallClock(lastQuit, awaySec);
        app.StartGame();
        referee.WatchGame();
        if (!isDeveloper) CheckProgressWasKept(lastQuit, referee);

        RandomPlayer player(seed, isDeveloper, keys, tally);
        Simulation::RunFrames();
        PlayUntil(frames, player, referee, tally);
        tally.Add("totals", "launches");
        // Added before the way to a level is sought, so the frames of that search do not shorten
        // the career.
        tally.Add("totals", "frames", Time::FrameCount());

        if (endsInALevel && !isDeveloper) {
            if (!FindWayToALevel()) referee.Fail("no level can be started");
            tally.Add("totals", "ways found to a level");
        }
        // Read while the App still exists, since the progress comes from the running game.
        Json quit = {{"clock_ms", Time::WallClockMs()}};
        // Left out for a developer, whose progress is not compared at the start either.
        if (!isDeveloper) quit["progress"] = Referee::Progress();
        Files::WriteAtomically(lastQuitFile, quit.dump());
    }
    // Saved before the throw, so that a failed launch still counts in the summary.
    tally.Save(tallyFile);
    if (referee.Fault()) throw std::runtime_error(*referee.Fault());
}
