/*
 * Checks the level search on small boards written as text, then proves its routes in the running
 * game. The first tests need only parsed rows, a Board and a LevelGraph. The Proof tests also play
 * the same rows as level 1, let RecordSolution find a frame for each dash of a planned route, and
 * have a Replayer repeat such solutions.
 */
#include <stdexcept>
#include <string>

#include "levels/level_check.h"
#include "levels/recorder.h"
#include "levels/replay.h"
#include "support/level_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

RawLevelData LevelOf(const std::string& rows) {
    return ParseLevelsCsv("L\n" + rows).regular.front();
}

Route RouteThrough(const std::string& rows) {
    const Board board(LevelOf(rows));
    return PlanRoute(board, LevelGraph(board));
}

TEST(LevelCheck, NamesEachKindOfFault) {
    // Places in the messages count rows and columns from 1, empty rows included. In the second
    // case the player dashes right from r1c5 through the gate at c6, which shuts behind him and
    // leaves him at r1c7.
    const struct {
        const char* rows;
        const char* fault;
    } kCases[] = {
        // Once in the side passage, the player can only slide past the way out.
        {",g\nf,p,f\n,s\n,s\n,s", "no way to the goal from: r2c1 r2c3"},
        {"g,s,s,s,p,b1,f", "no way to the goal from: r1c7"},
        {"g,s,s,s,p,T1\n\nf,T1,b1,f", "no way to the goal from: r3c4"},
        // Killed beyond the gate, the player comes back in front of it.
        {"p,b1,s,s,s,f\n,,,^,,g", "no way to the goal after a revive or a bounce from: r1c1"},
        {"p,b1,s,s,s,f\n,,,,,g", nullptr},
        {"p,b1,s,s,s,f\n,,,^,,g\n=", nullptr},
        // Bombs fall beyond a gate, but only once they are called; a chaser stays behind it.
        {"p,eb1,b1,s,s,s,g", "no way to the goal after a revive or a bounce from: r1c1 r1c2"},
        {"p,b1,s,s,s\n,,,,eb1\n,,,,g", nullptr},
        {"ecp1,p,ect1,b1,s,s,s,g", nullptr},
        // The shield throws the player back against the gate that has just shut.
        {"g,s,s,s,p,b1,f,f,ew", "no way to the goal after a revive or a bounce from: r1c7"},
        {",O,f,O\ng,p,,s\n,O,s,O\n,,,,s", "a dash never ends from: r2c2"},
        {"p,s,s,d,g\n,s,d", "dot or star out of reach: r2c2 r2c3"},
        {"p,s,s,s,ew,g", "the goal is out of reach; the player gets only to: r1c1"},
        {"p,s,s,s,O,g", "spring without a corner or portal without a partner: r1c5"},
        {"p,s,s,s,g,q", "unknown code: r1c6"},
        {"p,s,s,g", "a level needs three stars"},
        {"sp1>1,p,st1,s,s,s,g", "snake that never meets its last wall: r1c1"},
    };
    // A named fault need only be among those found, but a null one demands that there be none at
    // all.
    for (const auto& [rows, fault] : kCases) {
        const auto faults = CheckLevel(LevelOf(rows)).faults;
        if (fault) {
            EXPECT_THAT(faults, Contains(fault)) << rows;
        } else {
            EXPECT_THAT(faults, IsEmpty()) << rows;
        }
    }
}

TEST(LevelCheck, FindsTheShortestWayAndTheStarsOffIt) {
    const LevelFindings findings = CheckLevel(LevelOf(",,,,g\ns,d,d,s,d\n,,s\n,,p"));
    EXPECT_THAT(findings.faults, IsEmpty());
    // Up from r4c3 to r2c3, right to r2c5, up into the goal. That takes the stars at r3c3 and r2c4
    // and leaves the one at r2c1.
    EXPECT_EQ(findings.shortestWay, "URU");
    EXPECT_EQ(findings.starsOffShortestWay, 1);
}

TEST(Route, TakesEverythingBeforeAGateShutsItOffOrFollowsTheDashesGiven) {
    const Board board(LevelOf(",,,,g\ns,s,d,b1,s\n,,p"));
    const LevelGraph graph(board);
    // Going right first would shut the gate at r2c4 with the stars at r2c1 and r2c2 still behind
    // it, so the left dash comes before it.
    EXPECT_EQ(LettersOf(PlanRoute(board, graph)), "ULRU");
    EXPECT_EQ(LettersOf(FollowRoute(board, graph, "UDULRU")), "UDULRU");
    // These dashes reach the goal too, but without those two stars, and the route comes back
    // empty.
    EXPECT_THAT(FollowRoute(board, graph, "URU"), IsEmpty());
}

TEST(Solution, RefusesDamagedText) {
    EXPECT_EQ(FormatSolution(ParseSolution("U195  L230")), "U195 L230");
    // An unknown letter, a dash without a frame, and a second dash that is no later than the
    // first.
    for (const char* text : {"X195", "U", "U195 L195"})
        EXPECT_THROW(ParseSolution(text), std::runtime_error) << text;
}

using Proof = LevelTest;

TEST_F(Proof, TheRecorderWaitsForAFlyerAndOutrunsABlocker) {
    const std::string rows = ",,g\n,<>,f,f\n,,f\np,bt,s,s,s";
    Play(rows);
    const Solution solution = RecordSolution(1, RouteThrough(rows)).solution;
    // Only column 3 leads up to the goal, so the left dash has to stop at r4c3, against bt in
    // column 2. The dash up then crosses the flyer's row.
    EXPECT_EQ(LettersOf(solution), "RLU");

    Replayer replayer;
    replayer.Enter(1);
    EXPECT_EQ(replayer.Play(solution), std::nullopt);
}

TEST_F(Proof, ALevelThatAnEnemyBarsCannotBeRecorded) {
    const std::string rows = "p,s,s,s,f,<>,f\n,,,,,,g";
    Play(rows);
    // The first dash has to pass the enemy's cell at r1c6 to get above the goal. The message
    // counts dashes from 1.
    EXPECT_THAT([&] { RecordSolution(1, RouteThrough(rows)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no moment suits dash 1")));
}

TEST_F(Proof, AReplayFailsOnADeathAMissedDotOrAMissedGoal) {
    Play(",,,g\nd,s,s,s\n,p\n,ew");
    Replayer replayer;
    std::vector<std::optional<std::string>> outcomes;
    // In turn: back down beside the wall that kills, a stop below the goal, a win without the dot
    // at r2c1, and a full win that fetches it first.
    for (const char* text : {"U10 D40 U70", "U10 R40", "U10 R40 U70", "U10 L40 R70 U100"}) {
        // Entering again starts each attempt afresh, whether the last one ended in a death, a halt
        // or a win.
        replayer.Enter(1);
        outcomes.push_back(replayer.Play(ParseSolution(text)));
    }
    EXPECT_THAT(outcomes, ElementsAre("play ended at r3c2 after 2 dashes",
                                      "the last dash ended at r2c4, not in the goal",
                                      "won with 3 stars and 0 of 1 dots", std::nullopt));
}

}  // namespace
