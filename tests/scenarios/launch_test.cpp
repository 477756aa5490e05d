#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/number_text.h"
#include "scenarios/scenario_test.h"

namespace {

namespace fs = std::filesystem;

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

/// A returning player at stage 6 who has won a level, with every file that the game saves. Each whole number
/// and number in their preferences is given an odd value in turn: `(odd value, whether a sound copy lies
/// beside it)`.
class AReturningPlayersOddPreference : public ScenarioTest,
                                       public testing::WithParamInterface<std::tuple<Json, bool>> {
protected:
    void SetUp() override {
        SkipTutorial(6);
        SetPrefs({{PrefKey::kCoins, 4956}});
        Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, "click CloseBtn", Piece::kReachLobby});
        fs::copy(data, sound, fs::copy_options::recursive);
        soundPrefs = Json::parse(Files::Read(data / "prefs.json").value());
        // What a launch on the sound save leaves as it was.
        Play(kLaunch);
        const Json after = Json::parse(Files::Read(data / "prefs.json").value());
        for (const auto& [key, value] : soundPrefs.items()) {
            if (after.value(key, Json()) == value) kept.push_back(key);
        }
    }

    /// The keys of the numbers, and of the whole numbers kept as text.
    std::vector<std::string> NumberKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : soundPrefs.items()) {
            if (value.is_number() || key.starts_with("vantrel_long_")) keys.push_back(key);
        }
        return keys;
    }

    /// The sound save with `key` holding `value`, or left out for null, and beside it `copy` if any.
    void Restore(const std::string& key, const Json& value, const std::optional<Json>& copy) const {
        fs::remove_all(data);
        fs::copy(sound, data, fs::copy_options::recursive);
        fs::remove(data / "prefs.json.bak");
        if (copy) Files::WriteAtomically(data / "prefs.json.bak", copy->dump());
        Json prefs = soundPrefs;
        if (value.is_null()) {
            prefs.erase(key);
        } else {
            prefs[key] = value;
        }
        Files::WriteAtomically(data / "prefs.json", prefs.dump());
    }

    /// Whether the value is one that the key may hold: a fraction and a large number where a number is kept,
    /// and white space around a whole number kept as text.
    bool Reads(const std::string& key, const Json& value) const {
        if (soundPrefs[key].is_number_float()) return value.is_number();
        return key.starts_with("vantrel_long_") && value.is_string() &&
               NumberText::ParseLong(value.get<std::string>());
    }

    static bool HoldsANumber(const std::string& key, const Json& value) {
        if (!key.starts_with("vantrel_long_")) return value.is_number();
        return value.is_string() &&
               value.get<std::string>() == std::to_string(std::stoll(value.get<std::string>()));
    }

    /// A launch that reaches the lobby, or the level that a default may lead to.
    static constexpr char kLaunch[] = "wait 8";

    const fs::path data = folder.Path() / "data";
    const fs::path sound = folder.Path() / "sound";
    Json soundPrefs;
    std::vector<std::string> kept;
};

TEST_P(AReturningPlayersOddPreference, CostsNothingElse) {
    const auto& [odd, withCopy] = GetParam();
    const std::string coins = std::to_string(soundPrefs.at(PrefKey::kCoins).get<int>());
    const std::string stage =
        fmt::format("Stage {}", soundPrefs.at("game.game.max_unlocked_level_num").get<int>() + 1);
    ASSERT_THAT(NumberKeys().size(), testing::Gt(20));
    for (const std::string& key : NumberKeys()) {
        SCOPED_TRACE(key);
        if (Reads(key, odd)) continue;
        if (withCopy) {
            Restore(key, odd, soundPrefs);
            const Launch run = Play({Piece::kReachLobby, "dump", Piece::kStartLevel, Piece::kWin,
                                     "click CloseBtn", Piece::kReachLobby});
            EXPECT_THAT(run.dumps.at(0).labels, IsSupersetOf({coins, stage}));
            for (const char* name : {"prefs.json", "prefs.json.bak"}) {
                const Json saved = Json::parse(Files::Read(data / name).value());
                for (const std::string& number : NumberKeys()) {
                    if (saved.contains(number)) {
                        EXPECT_TRUE(HoldsANumber(number, saved[number]))
                            << name << ": " << number << " = " << saved[number];
                    }
                }
            }
        } else {
            // What the game makes of the default that it takes in the value's place is no loss.
            Restore(key, nullptr, std::nullopt);
            Play(kLaunch);
            const Json withoutIt = Json::parse(Files::Read(data / "prefs.json").value());
            Restore(key, odd, std::nullopt);
            Play(kLaunch);
            const Json saved = Json::parse(Files::Read(data / "prefs.json").value());
            for (const std::string& other : kept) {
                if (other != key)
                    EXPECT_EQ(saved.value(other, Json()), withoutIt.value(other, Json())) << other;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AReturningPlayersOddPreference,
                         testing::Combine(testing::Values(Json("4956abc"), Json(" 4956 "), Json(3.5),
                                                          Json(1e30)),
                                          testing::Bool()),
                         [](const auto& test) {
                             const Json& odd = std::get<0>(test.param);
                             const std::string name =
                                 odd.is_string() ? (odd == "4956abc" ? "TextAfterANumber" : "BlanksAround")
                                                 : (odd == 3.5 ? "Fraction" : "OutOfRange");
                             return name + (std::get<1>(test.param) ? "BesideACopy" : "Alone");
                         });

TEST_F(Launching, AnUnusableConfigurationEndsTheGameWithAClearMessage) {
    config["lives_initial"] = "many";
    EXPECT_THAT([this] { Play("wait 0.1"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("No configuration could be built")));
}

}  // namespace
