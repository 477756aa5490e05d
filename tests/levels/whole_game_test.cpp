/*
 * Plays a whole campaign from a fresh start, replaying a recorded solution per level and clicking
 * through the windows between them. `PressOnUntil` alternates short waits with `PressOn`, which
 * presses at most one button and adds the names of the visible items to `seen`. The test therefore
 * knows only the windows that were up during some `PressOn`, and compares that set with the
 * expected ones after the last level.
 */
#include <set>
#include <string>

#include "driver/actions.h"
#include "driver/snapshot.h"
#include "engine/canvas/canvas_query.h"
#include "engine/scene/scene.h"
#include "levels/replay.h"
#include "support/level_test.h"

namespace {

constexpr int kCampaignLevels = 50;
constexpr int kTutorialLevels = 2;

class WholeGame : public LevelTest {
protected:
    /// Does what a player in a hurry would, twice a second, until the condition holds.
    bool PressOnUntil(const std::function<bool()>& condition) {
        // Counts presses, not seconds: at half a second a look, 240 of them allow about two
        // minutes of game time before giving up.
        constexpr int kMaxLooks = 240;
        for (int look = 0; !RunUntil(condition, 0.5); ++look) {
            if (look == kMaxLooks) return false;
            PressOn();
        }
        return true;
    }

    void PressOn() {
        const std::vector<VisibleItem> items = CanvasQuery::Visible();
        for (const VisibleItem& item : items) seen.insert(item.name);

        const GameObject* blur = Scene::Find("TUTORIAL_BLUR");
        const bool isGuided = blur && blur->ActiveInHierarchy();
        // Goes from the last visible item to the first and stops at the first match. While the
        // tutorial blur is active, a button counts only if looking up its name under the blur
        // gives that very object, so a namesake elsewhere is passed over.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->isButton &&
                (isGuided ? blur->Find(item->name) == item->object.Get() : LeadsOn(*item))) {
                return Actions::ClickAt(item->centre);
            }
        }
    }

    /// A window is closed only when it offers no way forward.
    static bool LeadsOn(const VisibleItem& button) {
        if (button.name != "CloseBtn") {
            return button.name == "ContinueBtn" || button.name == "PlayBtn" || button.name == "AdCloseBtn";
        }
        const GameObject& panel = *button.object->Parent();
        return !panel.Find("ContinueBtn") && !panel.Find("PlayBtn");
    }

    std::set<std::string> seen;
};

TEST_F(WholeGame, ANewInstallIsPlayedThroughEveryLevelAndWindowAndTheLobbyStillWorks) {
    StartGame();
    Replayer replayer;
    const auto isInLevel = [] { return Player().IsAlive(); };
    const auto solutions = LoadSolutions();
    ASSERT_EQ(solutions.size(), kCampaignLevels);

    for (const auto& [number, solution] : solutions) {
        ASSERT_TRUE(PressOnUntil(isInLevel)) << "level " << number << " never began: " << TakeSnapshot();
        ASSERT_EQ(TheGame().PrettyLevelNum(), number);
        if (number <= kTutorialLevels) {
            // The privacy notice, and the lesson about the shield.
            RunSeconds(2);
            // This press also records what is on screen in `seen`.
            PressOn();
        }
        ASSERT_EQ(replayer.Play(solution), std::nullopt) << "level " << number;
    }
    EXPECT_THAT(seen,
                testing::IsSupersetOf({"PrivacyNoticeCanvas", "LevelWonCanvas", "SpinWheelCanvas",
                                       "ClaimRewardCanvas", "LobbyCanvas", "ShopCanvas", "MissionsCanvas",
                                       "LevelStartCanvas", "LevelUpCanvas", "RemoveAdsCanvas", "TestAd"}));

    // There is no next level, so the last one is offered again.
    ASSERT_TRUE(PressOnUntil([] { return CanvasQuery::Find("LevelStartCanvas").has_value(); }));
    // The unlocked number runs one past the campaign, to 51, although no such level can be played.
    EXPECT_EQ(TheGame().PrettyMaxUnlockedLevelNum(), kCampaignLevels + 1);
    for (const char* button : {"CloseBtn", "ShopBtn", "CloseBtn", "PrevLevelBtn"}) {
        RunSeconds(1);
        Actions::Click(button);
    }
    ASSERT_TRUE(PressOnUntil(isInLevel));
    // `PrevLevelBtn` stepped back from 50, so level 49 starts.
    EXPECT_EQ(TheGame().PrettyLevelNum(), kCampaignLevels - 1);
}

}  // namespace
