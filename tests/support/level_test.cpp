/*
 * Starts the real game on a small level and steers it with key events, running frames until the
 * player has come to rest.
 */
#include "support/level_test.h"

#include <string>

#include "engine/input/input.h"

void LevelTest::Play(std::string_view csv, const Json& config) {
    // Only the first character decides: "L..." counts as a text with its own header, and anything
    // else gets the line "L" put before it.
    WriteResource("levels_main.csv", (csv.starts_with('L') ? "" : "L\n") + std::string(csv));
    StartWithoutWindows(config);
    ASSERT_TRUE(RunUntil([] { return Player().IsAlive(); })) << "The level did not load";
    RunFrames(1);
}

void LevelTest::StartWithoutWindows(const Json& config) {
    Json settings = {
        {"ui_enabled", false}, {"tutorial", false}, {"ads_enabled", false}, {"privacy_system", false}};
    // The caller's keys are laid on last, so they can turn any of these four back on.
    settings.update(config);
    StartGame(settings);
    TilesManager::Instance().DotToCoinProbability = -1;
}

void LevelTest::Press(Key key) {
    Input::SendKey(key, true);
    Input::SendKey(key, false);
    RunFrames(2);
}

void LevelTest::Dash(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        Press(key);
        // Death also ends the wait, or a deadly dash would be reported as one that never ended.
        EXPECT_TRUE(RunUntil([] { return !Player().isMoving() || !Player().IsAlive(); }))
            << "The dash never ended";
    }
}
