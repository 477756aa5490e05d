#include <string_view>

#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "levels/replay.h"
#include "support/level_test.h"

namespace {

constexpr int kMaxLooksBetweenLevels = 120;
constexpr double kLookSec = 0.5;

/// Presses what leads on: past the won window, out of any offer, and into the next level.
void PressOn() {
    const bool isAboutToPlay = CanvasQuery::Find("LevelStartCanvas").has_value();
    for (const std::string_view button : {"ContinueBtn", isAboutToPlay ? "PlayBtn" : "CloseBtn", "PlayBtn"}) {
        if (CanvasQuery::Find(button)) return Actions::Click(button);
    }
}

using WholeGame = LevelTest;

TEST_F(WholeGame, EveryLevelIsWonInOneSittingThroughTheWindows) {
    StartGame({{"tutorial", false}, {"ads_enabled", false}, {"privacy_system", false}});
    Replayer replayer;
    for (const auto& [number, solution] : LoadSolutions()) {
        for (int look = 0; !RunUntil([] { return Player().IsAlive(); }, kLookSec); ++look) {
            ASSERT_LT(look, kMaxLooksBetweenLevels) << "level " << number << " never began";
            PressOn();
        }
        ASSERT_EQ(TheGame().PrettyLevelNum(), number);
        ASSERT_EQ(replayer.Play(solution), std::nullopt) << "level " << number;
    }
    Actions::Until("LevelWonCanvas");
    EXPECT_EQ(TheGame().PrettyMaxUnlockedLevelNum(), TheGame().NumLevels() + 1);
}

}  // namespace
