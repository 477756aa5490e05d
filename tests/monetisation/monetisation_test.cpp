/*
 * Starts the game for the tests of this folder and presses the buttons of its ads. Both starters
 * apply the caller's settings last, so a test can override any default, even `ads_enabled`.
 */
#include "monetisation_test.h"

void MonetisationTest::Begin(const Json& config) {
    Json settings = {{"ads_video_min_delay_sec", 0},
                     {"ads_video_min_cooldown_sec", "0"},
                     {"ads_video_min_cooldown_sec_after_rewarded", "0"},
                     {"ads_video_min_level_num", 0},
                     {"ads_video_min_level_wins", 0},
                     {"ads_video_show_for_replayed_level", true}};
    settings.update(config);
    BeginWithBuiltInRules(2, settings);
}

void MonetisationTest::BeginWithBuiltInRules(int levels, const Json& config) {
    std::string csv;
    for (int level = 0; level < levels; ++level) csv += "L\n,p,f,g\n";
    Json settings = {{"ads_enabled", true}};
    settings.update(config);
    Play(csv, settings);
    RunFrames(3);
}

void MonetisationTest::WatchVideo() {
    Choose("AdCloseBtn");
}

void MonetisationTest::SkipVideo() {
    Choose("AdSkipBtn");
}

void MonetisationTest::Choose(std::string_view button) {
    Actions::Until(button);
    // Being visible is not enough for the press to count, hence the short wait after `Until`.
    RunSeconds(0.3);
    Actions::Click(button);
    RunFrames(2);
}
