/*
 * Checks the test runner itself: what is kept between launches and how a failed script is
 * reported.
 */
#include <stdexcept>

#include "scenarios/scenario_test.h"

namespace {

using Runner = ScenarioTest;

TEST_F(Runner, CarriesProgressFromOneLaunchToTheNext) {
    // Without windows to wait for, the script relies on fixed waits.
    config["ui_enabled"] = false;
    const Launch first = Play("wait 1 \n dump \n swipe up \n wait 3");
    ASSERT_EQ(first.dumps.size(), 1u);
    EXPECT_TRUE(first.dumps[0].player.alive);
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 1);

    Play("wait 1 \n swipe up \n wait 3");
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 2);
}

TEST_F(Runner, ReportsAFailedLineAndWhatWasOnScreen) {
    const auto report = testing::AllOf(HasSubstr("2 click Nothing   <-- failed"), HasSubstr("On screen: {"));
    EXPECT_THAT([this] { Play({"wait 0.1", "click Nothing"}); },
                testing::ThrowsMessage<std::runtime_error>(report));
}

}  // namespace
