#include <stdexcept>

#include "scenarios/scenario_test.h"

namespace {

using Launching = ScenarioTest;

TEST_F(Launching, EveryRunIsCounted) {
    Play("wait 0.1");
    Play("wait 0.1");
    EXPECT_EQ(Pref("runs_seen"), 2);
}

TEST_F(Launching, AReturningPlayersLevelWrittenAsAFloatLeadsToTheLobby) {
    SkipTutorial();
    SetPrefs({{"game.game.max_unlocked_level_num", 2.0}});
    const Dump end = Play("wait 3").end;
    EXPECT_THAT(end.windows, Contains("LobbyCanvas"));
    EXPECT_THAT(end.windows, Not(Contains("GameHudCanvas")));
}

TEST_F(Launching, AnUnusableConfigurationEndsTheGameWithAClearMessage) {
    config["lives_initial"] = "many";
    EXPECT_THAT([this] { Play("wait 0.1"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("No configuration could be built")));
}

}  // namespace
