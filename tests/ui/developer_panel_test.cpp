/*
 * Drives the developer panel inside a running game with simulated keys, taps, clicks and typing,
 * then checks game state, the canvas and the files on disk. The fixture launches without windows
 * and lets a second pass. Tests about the pages switch the panel on directly, while the tests of
 * the opening gestures go through keys and touches and begin with the panel closed. Where saved
 * files matter, a test calls Quit first and reads them afterwards.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/canvas/label.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/edition/v.h"
#include "monetisation/ads_system.h"
#include "panel_actions.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "services/analytics/beacon_sender.h"
#include "support/level_test.h"
#include "ui/devpanel/admin_canvas.h"

using Actions::Click;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Slightly above the longest hold that HoldTimeTest requires, 5 seconds, so it is enough for
// either installer.
constexpr double kLongHoldSec = 5.2;

AdminCanvas& Admin() {
    return AdminCanvas::instance();
}

class DeveloperPanelTest : public LevelTest {
protected:
    void Start(const Json& config = Json::object()) {
        StartWithoutWindows(config);
        RunSeconds(1);
    }

    static void Open() {
        // No gesture is involved, so tests of the pages do not depend on the country, the
        // installer or the hold time.
        Admin().SetMainPanelActive(true);
        RunFrames(2);
    }

    static void ScrollTo(std::string_view name) {
        // Thirty swipes bound the search: a name that never appears ends the loop silently, and
        // the caller's next click or check has to notice.
        for (int swipes = 0; swipes < 30 && !Shows(name); ++swipes) Actions::Swipe(Direction::kUp);
    }

    // Six taps: top, bottom and middle of a vertical line, then right, left and right at middle
    // height. Y grows upwards, so a lastY of 850 puts the last tap above the first one at 800. The
    // gap also passes after the last tap.
    static void TapPattern(double gapSec, float lastY = 600) {
        for (const Vec2& point :
             {Vec2{360, 800}, {360, 400}, {360, 600}, {600, 600}, {120, 600}, {600, lastY}}) {
            Actions::ClickAt(point);
            RunSeconds(gapSec);
        }
    }

    // Answers whether the panel is active after the hold, not whether this hold opened it, so a
    // panel that is already open gives true as well.
    static bool HoldOpensPanel(double seconds = kLongHoldSec) {
        Actions::Press({Key::F12}, seconds);
        return Admin().IsMainPanelActive();
    }

    /// Presses the button on a game with saved progress, and lists the data files that outlast the run.
    std::set<std::string> FilesLeftBy(std::string_view button) {
        Start();
        const std::filesystem::path files = DataFolder::FilesPath();
        // Both files are planted, so whether they survive depends on the button alone.
        // StickyConfigValues.json is not planted: where a test expects it, the run itself has to
        // write it.
        for (const char* name : {"CachedConfigSettings.json", "MAB_data.json"}) {
            Files::WriteAtomically(files / name, "{}");
        }
        Press(Key::W);
        RunSeconds(3);
        Open();
        Click(button);
        EXPECT_TRUE(Engine::IsQuitting());
        // The directory is listed only after shutdown, so a file written again while quitting
        // counts as left behind.
        Quit();

        EXPECT_THAT(Json::parse(*Files::Read(files.parent_path() / "prefs.json")), IsEmpty());
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files)) {
            // Bare names in a sorted set give the alphabetical order that ElementsAre needs,
            // whatever order the directory is walked in.
            names.insert(entry.path().filename());
        }
        return names;
    }
};

TEST_F(DeveloperPanelTest, InTheEditorAnUnbrokenHoldOpensIt) {
    options.editor = true;
    Start();
    EXPECT_FALSE(Shows("MiniPanel"));
    // Seven holds of 0.9 seconds add up to 6.3, more than the single 5.2 second hold that succeeds
    // below, so the panel would open here if separate holds were summed.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(HoldOpensPanel(0.9));
    EXPECT_TRUE(HoldOpensPanel());
    // Closing leaves the mini panel behind, and one click on it reopens the main panel without a
    // hold.
    Click("X");
    EXPECT_FALSE(Shows("Del Data"));
    Click("MiniPanel");
    EXPECT_TRUE(Shows("Del Data"));
}

struct HoldTime {
    const char* installer;
    double seconds;
    /// How the README puts it.
    const char* words;
};

class HoldTimeTest : public DeveloperPanelTest, public testing::WithParamInterface<HoldTime> {};

INSTANTIATE_TEST_SUITE_P(Installs, HoldTimeTest,
                         testing::Values(HoldTime{"", 1, "one second"},
                                         HoldTime{"com.android.vending", 5,
                                                  "five seconds in a production install"}));

TEST_P(HoldTimeTest, TheHoldLastsAsLongAsTheReadmeSays) {
    const auto [installer, seconds, words] = GetParam();
    options.editor = true;
    // The options have to be complete before Start, which launches the game with them.
    options.settingsFile = folder.Write("settings.json", Json{{"installer", installer}}.dump());
    Start();
    // The limit is bracketed by a tenth of a second on each side: for 5 seconds, a hold of 4.9
    // fails and one of 5.1 opens the panel.
    EXPECT_FALSE(HoldOpensPanel(seconds - 0.1));
    EXPECT_TRUE(HoldOpensPanel(seconds + 0.1));

    const std::string readme = Files::Read("README.md").value_or("");
    const std::size_t key = readme.find("holding F12");
    ASSERT_NE(key, std::string::npos);
    // The paragraph runs to the next blank line. If none follows, the length becomes huge and
    // substr stops at the end of the text.
    std::string paragraph = readme.substr(key, readme.find("\n\n", key) - key);
    // The README may wrap a line inside the phrase, so line breaks become spaces before the
    // search.
    std::ranges::replace(paragraph, '\n', ' ');
    EXPECT_THAT(paragraph, HasSubstr(words));
}

TEST_F(DeveloperPanelTest, ADeviceNeedsTheDeveloperCountryAndTheTapPattern) {
    Start();
    V::InfraState().CountryCode.SetValue("FR");
    // The pattern and the hold are both right here, so the country alone keeps the panel shut.
    TapPattern(0.2);
    EXPECT_FALSE(HoldOpensPanel());

    V::InfraState().CountryCode.SetValue("QJ");
    TapPattern(1.1);
    EXPECT_FALSE(HoldOpensPanel()) << "too slow";
    TapPattern(0.2, 850);
    EXPECT_FALSE(HoldOpensPanel()) << "above the first tap";
    TapPattern(0.2);
    // The five touches begin and are not ended, so they stay down during the whole wait that
    // follows.
    for (int finger = 0; finger < 5; ++finger) {
        Input::SendTouch(finger, TouchPhase::Began, {100 + finger, 1100});
    }
    RunSeconds(kLongHoldSec);
    EXPECT_TRUE(Admin().IsMainPanelActive());
    EXPECT_TRUE(V::InfraState().ForceDev.Value());
}

TEST_F(DeveloperPanelTest, TheMiniPanelCountsErrorsUnlessHidden) {
    Start();
    V::InfraState().ForceDev.SetValue(true);
    RunSeconds(0.5);
    EXPECT_NEAR(std::stoi(Admin().FPSText->text), 60, 1);
    EXPECT_TRUE(Shows("..."));
    for (int i = 0; i < 3; ++i) LoggingService::AddLogRecord("bad", "error");
    RunFrames();
    EXPECT_TRUE(Shows("3 !"));
    // No frame runs between this and the check, so hiding has to take effect at once.
    V::InfraState().AdminHide.SetValue(true);
    EXPECT_FALSE(Shows("MiniPanel"));
}

TEST_F(DeveloperPanelTest, EditsStateValuesWithoutPlayingTheGameBehindIt) {
    Start();
    const Cell cell = Player().UnitGetCellOfCurrentPosition();
    Open();
    Click("Show State");
    TypeInto("coins", "1234");
    Click("tight_view");
    Click("green_screen>");
    EXPECT_EQ(V::State().Coins.Value(), 1234);
    EXPECT_TRUE(V::State().TightView.Value());
    EXPECT_EQ(V::State().GreenScreen.Value(), GreenScreenType::Black);

    // The focus goes back into the field before the letter key and the swipes, which must not
    // reach the player behind the panel.
    Click("coins");
    Press(Key::L);
    for (const Cell& direction : {Direction::kUp, Direction::kRight, Direction::kLeft}) {
        Actions::Swipe(direction);
    }
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_EQ(Player().UnitGetCellOfCurrentPosition(), cell);
}

TEST_F(DeveloperPanelTest, EditsADictionaryOfASubState) {
    Start();
    auto& purchases = V::InfraState().PurchasedIAPs;
    Open();
    Click("Show State");
    Click("Show InfraState");
    // The dictionary's controls lie further down the page and have to be scrolled into view before
    // they can be used.
    ScrollTo("Clear");
    TypeInto("TextField", "pack");
    Click("Set");
    // Set adds an entry labelled with its key, and clicking that entry switches its value on.
    Click("pack");
    EXPECT_TRUE(purchases.GetValue("pack"));
    Click("Remove");
    EXPECT_EQ(purchases.Count(), 0);
    EXPECT_FALSE(Shows("pack"));
}

TEST_F(DeveloperPanelTest, SwitchesAnExperimentValueForGood) {
    Start({{"economy_modulo", {5, 10}}});
    // Either candidate may have been picked for this run. The test steps towards the other one:
    // from 5 with ">" to 10, or from 10 with "<" to 5.
    const bool isFirst = V::Conf().economy_modulo == 5;
    const int other = isFirst ? 10 : 5;
    Open();
    Click("Show Config");
    EXPECT_FALSE(Shows("control2"));
    Click(isFirst ? "economy_modulo>" : "economy_modulo<");
    EXPECT_EQ(V::Conf().economy_modulo, other);

    Click("Close to apply changes");
    EXPECT_TRUE(Engine::IsQuitting());
    const auto sticky = DataFolder::FilesPath() / "StickyConfigValues.json";
    // The choice is checked in the file after shutdown, because it has to outlast the run.
    Quit();
    EXPECT_EQ(Json::parse(*Files::Read(sticky))["economy_modulo"]["value"], other);
}

TEST_F(DeveloperPanelTest, AConfigPageWithNothingToChooseSaysSoAndQuitsOnlyByItsButton) {
    Start();
    Open();
    Click("Show Config");
    EXPECT_TRUE(Shows("Nothing can be chosen: every setting has a single value."));
    const Vec2 button = CanvasQuery::Find("Close to apply changes")->centre;
    // Offsets from the button's centre: 200 to either side, 60 above and below, and one far below.
    // Clicks there must not count as the button.
    const Vec2 besides[] = {{-200, 0}, {200, 0}, {0, 60}, {0, -60}, {0, -600}};
    for (const Vec2& offset : besides) {
        Actions::ClickAt(button + offset);
        EXPECT_FALSE(Engine::IsQuitting()) << offset.x << ", " << offset.y;
    }
    Click("Close to apply changes");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(DeveloperPanelTest, ShowsTheLogsNewestFirst) {
    Start();
    Open();
    LoggingService::AddLogRecord("older", "warn");
    LoggingService::AddLogRecord("newer", "");
    Click("Show Logs");
    EXPECT_THAT(CanvasQuery::Find("LogText")->text, testing::ContainsRegex("newer\r?\nolder"));
    Click("<");
    // Both pages name their text LogText, so its absence here proves that the next lookup reads
    // the profiling page and not the old one.
    EXPECT_FALSE(Shows("LogText"));
    Click("Show Profilings");
    EXPECT_THAT(CanvasQuery::Find("LogText")->text, testing::HasSubstr("VBase.SyncInit"));
}

TEST_F(DeveloperPanelTest, PagesStackAndClosingRestoresWhatItFound) {
    Start();
    // Set before opening, so that the check after closing compares with a value the panel found
    // and did not choose.
    Device::SetOrientation(ScreenOrientation::AutoRotation);
    Open();
    Click("Show State");
    Click("Show InfraState");
    EXPECT_FALSE(Shows("Del Data") || Shows("coins"));
    Click("BackBtn");
    EXPECT_TRUE(Shows("coins"));
    Click("Show InfraState");
    // Closed from two pages deep: the whole stack goes, and the next opening starts at the main
    // page without a back button.
    Click("X");
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(AdsSystem::instance().IsBannerShowing());
    Open();
    EXPECT_TRUE(Shows("Del Data"));
    EXPECT_FALSE(Shows("BackBtn"));
}

TEST_F(DeveloperPanelTest, HidesTheBannerWhileOpenAndLetsAnAdCoverIt) {
    StartGame({{"privacy_system", false}, {"ads_auto_init_banner_ads", true}});
    RunSeconds(3);
    AdsSystem::instance().ShowBanner("test");
    Actions::Until("TestBanner");
    Open();
    EXPECT_FALSE(Shows("TestBanner"));
    Click("Execute Game.ShowInterstitial()");
    Actions::Until("AdCloseBtn");
    // The click only gets through if the ad lies above the open panel.
    Click("AdCloseBtn");
    RunSeconds(1);
    Click("X");
    Actions::Until("TestBanner");
}

TEST_F(DeveloperPanelTest, ListsRegisteredMembersOnceAndStopsAtAnInvalidOne) {
    struct Probe final : Object {};
    Probe probe;
    int total = 0;
    const auto add = [&](const AdminArguments& arguments) { total += std::any_cast<int>(arguments[0]); };
    const AdminProperty property{InputType::Of<int>(), "Total", [&] { return total; },
                                 [&](const std::any& value) { total = std::any_cast<int>(value); }};
    Start();
    Admin().ScanAdminMembers(probe, {{{"Add", add, {{InputType::Of<int>(), "amount", 2}}}}, {property}});
    // NoDefault has a parameter without a default value, which makes it invalid. Scanning stops
    // there, so After is not listed either.
    Admin().ScanAdminMembers(probe,
                             {{{"NoDefault", add, {{InputType::Of<int>(), "other"}}}, {"After", add}}});
    Admin().ApplicativeSeg().Units = 40;
    Open();
    Click("X");
    Admin().ScanAdminMembers(probe, {{{"Late", add}}});
    Open();

    // Counted after two openings: listing the members again at the second one would raise the
    // number.
    EXPECT_THAT(Admin().ApplicativeSeg().ToString(), testing::EndsWith("children: 8"));
    TypeInto("int Probe.Total", "100");
    Click("Execute");
    TypeInto("int amount", "30");
    Click("Execute");
    // Total is set to 100, the first Execute adds the default amount 2, and the second adds the
    // typed 30.
    EXPECT_EQ(total, 132);
    const auto beacons = BeaconSender::QueuedBeacons();
    EXPECT_EQ(std::ranges::count(beacons, "admin.invalid_admin_op", &BeaconSender::BeaconIndividuals::event),
              1);

    Click("Execute Game.GodMode()");
    EXPECT_GE(V::State().Coins.Value(), 100000);
}

TEST_F(DeveloperPanelTest, TogglesBothFrameRateOverlays) {
    const auto overlaysShown = [] {
        return std::ranges::count_if(CanvasQuery::Visible(), [](const VisibleItem& item) {
            return item.text.find("60 fps") != std::string::npos;
        });
    };
    Start();
    Open();
    // One click turns both overlays on and the next turns both off, hence 2 and then 0.
    for (const int expected : {2, 0}) {
        Click("Toggle FPS");
        RunSeconds(1);
        EXPECT_EQ(overlaysShown(), expected);
    }
}

TEST_F(DeveloperPanelTest, DelDataLeavesOnlyTheTwoConfigurationFiles) {
    EXPECT_THAT(FilesLeftBy("Del Data"), ElementsAre("CachedConfigSettings.json", "StickyConfigValues.json"));
}

TEST_F(DeveloperPanelTest, DelDataAndConfigLeavesNothing) {
    EXPECT_THAT(FilesLeftBy("Del Data + Config"), IsEmpty());
}

}  // namespace
