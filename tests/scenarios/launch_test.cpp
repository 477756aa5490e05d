#include <filesystem>
#include <stdexcept>

#include "platform/files.h"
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

TEST_F(Launching, OneOddPreferenceCostsAReturningPlayerNothingElse) {
    SkipTutorial(10);
    SetPrefs({{PrefKey::kCoins, 4956}});
    const std::filesystem::path data = folder.Path() / "data";
    const std::string sound = Files::Read(data / "prefs.json").value();
    const struct {
        const char* key;
        Json odd;
        bool withCopy;
    } cases[] = {{PrefKey::kLives, Json::array({5}), false},
                 {PrefKey::kCoins, "4956", true},
                 {"game.game.max_unlocked_level_num", nullptr, true}};
    for (const auto& [key, odd, withCopy] : cases) {
        SCOPED_TRACE(key);
        std::filesystem::remove_all(data);
        folder.Write("data/prefs.json", sound);
        if (withCopy) folder.Write("data/prefs.json.bak", sound);
        SetPrefs({{key, odd}});
        EXPECT_THAT(Play("wait 3").end.labels, IsSupersetOf({"4956", "Stage 10"}));
        EXPECT_EQ(Pref(PrefKey::kCoins), 4956);
        EXPECT_EQ(Pref("game.game.max_unlocked_level_num"), 9);
    }
}

TEST_F(Launching, AnUnusableConfigurationEndsTheGameWithAClearMessage) {
    config["lives_initial"] = "many";
    EXPECT_THAT([this] { Play("wait 0.1"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("No configuration could be built")));
}

}  // namespace
