#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "scenarios/level_scenario.h"

namespace {

/// Waits for the tutorial's hand and presses its button.
std::string Follow(std::string_view button) {
    return fmt::format("until TutorialHand 20 \n wait 0.5 \n click {} \n wait 0.5 \n", button);
}

/// The pieces of a script, one after another.
std::string Then(std::initializer_list<std::string_view> pieces) {
    return fmt::format("{}\n", fmt::join(pieces, "\n"));
}

const std::string kHandUp = "until TutorialHand 20 \n wait 0.5";
const std::string kGiveUp = "click CloseBtn \n until LevelLostCanvas \n wait 2";
const std::string kInLevel = Then({Piece::kReachLobby, Piece::kStartLevel});
const std::string kAtWon = Then({kInLevel, Piece::kWin});
const std::string kAtLost = Then({kInLevel, Piece::kDie, kGiveUp});
const std::string kInLobby = Then({Piece::kReachLobby});

const std::string kTutorialWin = "until MenuBtn \n wait 1 \n swipe up \n until LevelWonCanvas \n";
const std::string kTutorialLobby =
    kTutorialWin + Follow("ChestBtn") + Follow("ClaimBtn") + Follow("CloseBtn");
const std::string kTutorialSecondLevel =
    kTutorialLobby + Follow("ShopBtn") + Follow("FreeShieldBtn") + Follow("CloseBtn") + Follow("Level2Btn");

/// A window that can stand over a level or the lobby, and how a session comes to it.
struct Row {
    const char* name;
    bool tutorial;
    /// The keys that win, replace or leave the level that the window stands over. A replay's start window
    /// stands where its level was closed, and there is none to win.
    std::string_view endedBy;
    std::string script;
};

const std::vector<Row> kRows{
    {"PauseMenu", false, "WNPRXQ", kInLevel + "click MenuBtn \n until GameMenuCanvas \n wait 1"},
    {"ExitConfirmation", false, "WNPRXQ", Then({kInLevel, Piece::kAskToExit})},
    {"Revive", false, "WNPRXQ", Then({kInLevel, Piece::kDie})},
    // In the moments between the end of a level and its window, and between two windows.
    {"Dying", false, "WNPRXQ", kInLevel + "swipe left \n wait 0.6"},
    {"Winning", false, "WNPRXQ", kInLevel + "swipe up \n wait 0.9"},
    {"ExitConfirmationComing", false, "WNPRXQ",
     kInLevel + "click MenuBtn \n until GameMenuCanvas \n wait 1 \n click ExitBtn \n wait 0.05"},
    {"Lost", false, "WNPRXQ", kAtLost},
    {"Won", false, "WNPRXQ", kAtWon},
    {"Wheel", false, "WNPRXQ", kAtWon + "click ChestBtn \n until SpinWheelCanvas \n wait 0.5"},
    {"Prize", false, "WNPRXQ", kAtWon + "click ChestBtn \n until ClaimBtn 15 \n wait 1"},
    {"LevelStart", false, "", kInLobby + "click PlayBtn \n until LevelStartCanvas \n wait 1"},
    {"ReplayStart", false, "NPRXQ", kAtLost + "click ReplayBtn \n until LevelStartCanvas \n wait 1"},
    {"Shop", false, "", kInLobby + "click ShopBtn \n until ShopCanvas \n wait 1"},
    {"MoreLives", false, "", kInLobby + "click LivesBtn \n until GetMoreLivesCanvas \n wait 1"},
    {"Settings", false, "", kInLobby + "click SettingsBtn \n until SoundToggle \n wait 1"},
    {"Chest", false, "", kInLobby + "click ChestBtn \n until OpenChestCanvas \n wait 1"},
    {"Missions", false, "", kInLobby + "click MissionsBtn \n until MissionsCanvas \n wait 1"},
    {"TutorialLevel", true, "WNPRXQ", "until MenuBtn \n wait 1"},
    {"TutorialRevive", true, "WNPRXQ",
     "until MenuBtn \n wait 1 \n swipe left \n until TutorialBtn \n wait 1"},
    {"TutorialWon", true, "WNPRXQ", kTutorialWin + kHandUp},
    {"TutorialPrize", true, "WNPRXQ", kTutorialWin + Follow("ChestBtn") + "until ClaimBtn 15 \n" + kHandUp},
    {"TutorialLobby", true, "", kTutorialLobby + kHandUp},
    {"TutorialShop", true, "", kTutorialLobby + Follow("ShopBtn") + kHandUp},
    {"TutorialShield", true, "WNPRXQ", kTutorialSecondLevel + kHandUp},
};

const std::vector<std::string> kKeys{"W", "L", "N", "P", "R", "F", "D", "S", "X", "Q", "LShift+S"};

/// What stays under the windows that a player closes.
const std::set<std::string> kGround{"LevelMapCanvas", "LobbyCanvas", "GameHudCanvas", "CoinsOverlayCanvas"};

/// The buttons by which a player who spends nothing closes a window, in the order in which to try them;
/// `CloseBtn` for the others.
const std::map<std::string, std::vector<std::string>> kWaysOut{
    {"GameMenuCanvas", {"PlayBtn"}},
    {"ConfirmExitCanvas", {"StayBtn"}},
    {"LevelReviveCanvas", {"TutorialBtn", "CloseBtn"}},
    {"ClaimRewardCanvas", {"ClaimBtn"}},
};

/// What tells one state of the screen from another; a countdown's text does not.
std::string Look(const Dump& dump) {
    return fmt::format("{} {} {},{},{}", fmt::join(dump.windows, ","), fmt::join(dump.buttons, ","),
                       dump.player.x, dump.player.y, dump.player.alive);
}

/// The windows of which at most one stands over a level at a time.
const std::set<std::string> kLevelWindows{"LevelStartCanvas", "LevelReviveCanvas", "LevelLostCanvas",
                                          "LevelWonCanvas",   "GameMenuCanvas",    "ConfirmExitCanvas"};

/// A level under the lobby, a level's window over it or two of them at once belong to a level that a key left
/// behind. The lobby's Play opens the start window.
void ExpectOneScreen(const Dump& dump) {
    const auto shown = [&dump](const std::string& window) {
        return std::ranges::count(dump.windows, window);
    };
    EXPECT_LE(std::ranges::count_if(kLevelWindows, shown), 1) << Look(dump);
    if (shown("LobbyCanvas")) {
        EXPECT_FALSE(shown("GameHudCanvas")) << Look(dump);
        for (const std::string& window : kLevelWindows) {
            EXPECT_TRUE(!shown(window) || window == "LevelStartCanvas") << Look(dump);
        }
    }
}

/// Of the windows of the level that a key replaced or left, only that of a win that the key brings stands.
void ExpectLevelWindowsClosed(const Dump& dump, const std::string& key) {
    for (const std::string& window : dump.windows) {
        EXPECT_TRUE(!kLevelWindows.contains(window) || (key == "W" && window == "LevelWonCanvas"))
            << "key " << key << ": " << Look(dump);
    }
}

/// The topmost window that the player would have to close.
std::string TopWindow(const Dump& dump) {
    for (auto window = dump.windows.rbegin(); window != dump.windows.rend(); ++window) {
        if (!kGround.contains(*window)) return *window;
    }
    return dump.windows.empty() ? "" : dump.windows.back();
}

bool Shows(const Dump& dump, const std::string& name) {
    return std::ranges::find(dump.windows, name) != dump.windows.end() ||
           std::ranges::find(dump.buttons, name) != dump.buttons.end();
}

using Case = std::tuple<std::size_t, std::size_t>;

class DeveloperKeys : public ScenarioTest, public testing::WithParamInterface<Case> {
protected:
    DeveloperKeys() {
        // Room for the playground of key X, a level like the others.
        levels = TrivialLevels(15) + "N\n" + TrivialLevels(1).substr(2);
        if (Row().tutorial) return;
        config["tutorial"] = false;
        SkipTutorial(4);
        SetPrefs({{PrefKey::kLives, 4}, {PrefKey::kChests, 2}, {PrefKey::kCoins, 1000}});
    }

    static const ::Row& Row() { return kRows[std::get<0>(GetParam())]; }
    static const std::string& Key() { return kKeys[std::get<1>(GetParam())]; }

    /// Closes whatever is open, as a player would, and starts a level from the lobby if it comes to that,
    /// until the hero moves. A button that the tutorial's hand does not point at is covered, and then the
    /// hand's own comes next: it is the last one drawn.
    void PlayOn(Steering& game, Dump now) {
        constexpr int kMostSteps = 60;
        constexpr int kMostStandstills = 8;
        bool fromLobby = false;
        int standstills = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            ExpectOneScreen(now);
            const std::string top = TopWindow(now);
            std::string press;
            if (top == "SpinWheelCanvas") {
                now = game.Step("wait 3");  // it stops by itself
                continue;
            }
            if (top == "GameHudCanvas") {
                if (TriesToMove(game, now)) return;
                press = Shows(now, "ShieldBtn") ? "ShieldBtn" : "";
            } else if (top == "LobbyCanvas") {
                press = "PlayBtn";
                fromLobby = true;
            } else if (top == "LevelStartCanvas" && fromLobby) {
                press = "PlayBtn";
            } else {
                const auto known = kWaysOut.find(top);
                const std::vector<std::string> ways =
                    known == kWaysOut.end() ? std::vector<std::string>{"CloseBtn"} : known->second;
                for (const std::string& way : ways) {
                    if (Shows(now, way)) {
                        press = way;
                        break;
                    }
                }
            }
            // Every other try, for a screen that may still be busy, such as the lobby on its walk.
            if (standstills % 2 == 1 && !now.buttons.empty()) press = now.buttons.back();
            const Dump next =
                game.Step(press.empty() ? "wait 1.5" : fmt::format("click {} \n wait 1.5", press));
            standstills = Look(next) == Look(now) ? standstills + 1 : 0;
            ASSERT_LT(standstills, kMostStandstills) << "Nothing answers on " << Look(now);
            now = next;
        }
        FAIL() << "The hero never moved; the screen ends with " << Look(now);
    }

    /// Swipes each way until the hero leaves his cell.
    static bool TriesToMove(Steering& game, const Dump& now) {
        for (const char* way : {"up", "left", "right", "down"}) {
            const Dump after = game.Step(fmt::format("swipe {} \n wait 1", way));
            if (after.player.x != now.player.x || after.player.y != now.player.y) return true;
        }
        return false;
    }
};

// Each key, pressed by chance with any window open, leaves a screen that answers: the player can close what
// is open and go on playing.
TEST_P(DeveloperKeys, LeaveAScreenThatAnswers) {
    const std::unique_ptr<Steering> game = Steer({Row().script});
    const Dump pressed = game->Step(fmt::format("key {} \n wait 3", Key()));
    if (Row().endedBy.find(Key()) != std::string_view::npos) {
        ExpectLevelWindowsClosed(pressed, Key());
    }
    PlayOn(*game, pressed);
    game->Finish();
}

using KeysInALevel = LevelScenario;

TEST_F(KeysInALevel, ARevivePaidForInALevelThatAKeyReplacedIsDropped) {
    config["ads_enabled"] = true;
    const Launch run = PlayLevel(Piece::kDie, "click AdBtn \n wait 0.2 \n key P \n wait 1 \n dump",
                                 Piece::kWatchVideo, "wait 3 \n dump");

    const Dump& replaced = run.dumps[0];
    const Dump& afterVideo = run.dumps[1];
    EXPECT_EQ(run.log.find("level.recover_from_trouble"), std::string::npos)
        << "the revive reached the next level";
    EXPECT_THAT(afterVideo.windows, ElementsAre("GameHudCanvas"));
    EXPECT_TRUE(afterVideo.player.alive);
    EXPECT_EQ(afterVideo.player.x, replaced.player.x);
    EXPECT_EQ(afterVideo.player.y, replaced.player.y);
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 2);
}

TEST_F(KeysInALevel, AWinByKeyOverTheReviveOfferTakesNoLife) {
    const Launch run = PlayLevel(
        Piece::kDie, "key W \n until LevelWonCanvas \n wait 5 \n dump \n click CloseBtn", Piece::kReachLobby);
    EXPECT_THAT(run.dumps[0].windows, Not(Contains("LevelReviveCanvas")));
    EXPECT_THAT(run.dumps[0].windows, Not(Contains("LevelLostCanvas")));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
}

TEST_F(KeysInALevel, AWinByKeyInTheLobbyWinsNothing) {
    const Launch run = Play({Piece::kReachLobby, "click PlayBtn \n until LevelStartCanvas \n wait 1 \n key W",
                             "wait 3 \n dump", "click PlayBtn \n until MenuBtn \n wait 1"});
    EXPECT_THAT(run.dumps[0].windows, Not(Contains("LevelWonCanvas")));
    EXPECT_EQ(Pref("game.game.max_unlocked_level_num"), 3);
    EXPECT_TRUE(run.end.player.alive);
}

TEST_F(KeysInALevel, AKeyDuringARevivesThanksLeavesTheScreenAnswering) {
    SetPrefs({{PrefKey::kCoins, 900}});
    const Launch run =
        PlayLevel(Piece::kDie, "click CoinsBtn \n wait 0.3 \n key N \n wait 2",
                  "click MenuBtn \n until GameMenuCanvas 2 \n wait 0.5 \n click PlayBtn \n wait 1",
                  "swipe up \n until LevelWonCanvas");
    EXPECT_THAT(run.end.labels, Contains("STAGE 5"));
}

using KeysInTheTutorial = ScenarioTest;

TEST_F(KeysInTheTutorial, LeaveTheLobbysStepsToBeFollowed) {
    const Launch run =
        Play({kTutorialLobby, kHandUp, "key N \n wait 1", Follow("ShopBtn"), "key W \n wait 3 \n dump",
              Follow("FreeShieldBtn"), Follow("CloseBtn"), kHandUp});
    EXPECT_THAT(run.dumps[0].windows, Not(Contains("LevelWonCanvas")));
    EXPECT_THAT(run.end.windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_EQ(Pref(PrefKey::kShields), 1);
}

INSTANTIATE_TEST_SUITE_P(WithAnyWindow, DeveloperKeys,
                         testing::Combine(testing::Range(std::size_t{0}, kRows.size()),
                                          testing::Range(std::size_t{0}, kKeys.size())),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string key = kKeys[std::get<1>(info.param)];
                             std::erase(key, '+');
                             return fmt::format("{}_{}", kRows[std::get<0>(info.param)].name, key);
                         });

}  // namespace
