#include <string>
#include <vector>

#include "levels/level_check.h"
#include "levels/replay.h"
#include "platform/files.h"
#include "support/level_test.h"

namespace {

/// The three before it have a single way, which takes every star.
constexpr int kFirstLevelWithDetour = 4;
/// The camera shows a level whole up to this many floor cells across.
constexpr int kMaxWidth = 11;

const std::vector<RawLevelData>& Levels() {
    static const auto levels =
        ParseLevelsCsv(Files::Read("assets/levels/levels_main.csv").value_or("")).regular;
    return levels;
}

class MainSheet : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(MainSheet, HasNoTrapAndIsWonWithEverything) {
    const int number = GetParam();
    const LevelFindings findings = CheckLevel(Levels()[number - 1]);
    EXPECT_THAT(findings.faults, testing::IsEmpty());
    EXPECT_LE(findings.size.x, kMaxWidth);
    if (number >= kFirstLevelWithDetour) EXPECT_GE(findings.starsOffShortestWay, 1);

    StartWithoutWindows();
    RunFrames(5);
    Replayer replayer;
    replayer.Enter(number);
    EXPECT_EQ(replayer.Play(LoadSolutions()[number]), std::nullopt)
        << "see docs/levels.md to record it again";
}

INSTANTIATE_TEST_SUITE_P(Level, MainSheet, testing::Range(1, static_cast<int>(Levels().size()) + 1),
                         testing::PrintToStringParamName());

}  // namespace
