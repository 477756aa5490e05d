/*
 * Drives the player through real input and checks where dashes end, which items and walls act on
 * the way, and how death, revival, shield and winning change its state. Levels are drawn as text,
 * with x growing to the right and y falling by one per row. Dash gives a key and time to finish
 * the move, while Press lets a test act in mid-dash or fill the turn buffer. The last cases also
 * test the swipe recogniser alone and the springs and restarts in detail.
 */
#include <vector>

#include "driver/actions.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "gameplay/items/magnetic_item.h"
#include "gameplay/player/swipe_recogniser.h"
#include "screens/meta/game_powerups_system.h"
#include "support/level_test.h"
#include "ui/ui_test.h"

namespace {

using Direction::kDown;
using Direction::kLeft;
using Direction::kRight;
using Direction::kUp;

class PlayerTest : public LevelTest {
protected:
    // The powerup is added first so that there is one to activate. A failed ASSERT leaves just
    // this helper, and the calling test goes on.
    static void RaiseShield() {
        GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield);
        ASSERT_TRUE(GamePowerupsSystem::Instance().TryActivatePowerup(PowerupType::Shield));
    }
    // The player is not alive after a win either, so the unlocked level is what tells a win from a
    // death.
    static bool HasWon() { return !Player().IsAlive() && TheGame().max_unlocked_level_idx.Value() == 1; }
};

constexpr char kRing[] =
    "p,f,f,f,f,f\n"
    "f, , , , ,f\n"
    "f,f,f,f,f,f\n";

/// An open window whose button closes it: a dialog over a shade across the screen, or a bar along its foot.
VWindow& OpenWindow(bool shaded) {
    const auto build = [shaded](GameObject& object) {
        object.Add<Canvas>(10000);
        auto& window = object.Add<VWindow>();
        // The shade reaches across the screen and so covers the level; the bar leaves it free.
        // That is the whole difference between the two windows.
        if (shaded) AddStretched(object, "Shade").Add<Image>(Colors::kBlack.WithAlpha(0.5f));
        Button& close = AddBox(object, "CloseBtn", {.position = {0, -500}}).Add<Button>();
        // The subscription is bound to the window, whose reference the handler captures.
        close.onClick.Subscribe(window, [&window] { window.Close(); });
    };
    VWindow& window = Scene::Build(shaded ? "Dialog" : "Bar", nullptr, build).Get<VWindow>();
    RunFrames(2);
    return window;
}

Vec2 CloseButtonOf(const VWindow& window) {
    return Canvas::WorldToScreen(ButtonOf(window).GetObject().Position());
}

TEST_F(PlayerTest, KeysSwipesAndMouseFlicksDashToTheNextWall) {
    Play(kRing);
    std::vector<Cell> entered;
    Player().OnEnterCell.Subscribe(*this, [&](Cell cell, Cell) { entered.push_back(cell); });

    Dash(Key::Right);
    // Positions are cell centres, so cell (5, 0) is at (5.5, 0.5).
    EXPECT_EQ(Player().GetPos(), Vec2(5.5f, 0.5f));
    EXPECT_EQ(entered, (std::vector<Cell>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(Player().currCharLookDir(), kLeft) << "It stands on the wall that it hit";
    EXPECT_EQ(Player().currCharMoveDir(), kDown) << "It faces the open side";
    // The marker in the wall tilemap moves with the player: the start is free again and the new
    // cell holds it.
    EXPECT_EQ(WallAt({0, 0}), nullptr);
    EXPECT_TRUE(TilesManager::IsPlayer(WallAt({5, 0})));

    Actions::Swipe(kDown);
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(5, -2));

    // A tenth of a second and a tenth of the screen's width.
    Input::SendMouseButton(true, {400, 600});
    // Six steps of 12 bring the pointer from 400 to 328, where the button is released.
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrames(1);
        Input::SendMouseMove({400 - 12 * frame, 600});
    }
    RunFrames(1);
    Input::SendMouseButton(false, {328, 600});
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(0, -2));
}

TEST_F(PlayerTest, ATurnIsTakenAtTheStopOnlyWhileItIsFresh) {
    Play(
        "p,f,f,f,f,f,f,f,f,f,f,f,f,f\n"
        "f, , , , , , , , , , , , ,f\n");
    // Down is pressed at the start of a dash of 13 cells and has gone stale by the stop at x = 13,
    // though there is floor below. Pressed at x = 3 or less on the way back, it is still fresh at
    // x = 0 and the player turns down.
    Press(Key::Right);
    Dash(Key::Down);
    EXPECT_EQ(Player().currCell(), Cell(13, 0));

    Press(Key::Left);
    RunUntil([] { return Player().currCell().x <= 3; });
    Dash(Key::Down);
    EXPECT_EQ(Player().currCell(), Cell(0, -1));
}

TEST_F(PlayerTest, DoesNotMoveWhilePaused) {
    Play(kRing);
    TheGame().PauseGameplay();
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(0, 0));
    TheGame().ResumeGameplay();
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
}

TEST_F(PlayerTest, AWindowOverTheLevelDropsItsKeysAndABarBesideItDoesNot) {
    Play(kRing);
    VWindow& bar = OpenWindow(false);
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
    bar.Close();

    VWindow& dialog = OpenWindow(true);
    // Without the dialog this key would take the player to (5, -2).
    Dash(Key::Down);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));

    // One key is held as the window closes, and the other goes down with the click that closes it.
    Input::SendKey(Key::Left, true);
    Input::SendMouseButton(true, CloseButtonOf(dialog));
    RunFrames(2);
    Input::SendMouseButton(false, CloseButtonOf(dialog));
    Input::SendKey(Key::Down, true);
    RunSeconds(0.5);
    EXPECT_FALSE(dialog.GetObject().ActiveSelf());
    // Both keys were still down after the dialog had gone. Neither may pass for a new press: Left
    // would have led to (0, 0) and Down to (5, -2).
    Input::SendKey(Key::Left, false);
    Input::SendKey(Key::Down, false);
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));

    Dash(Key::Down);
    EXPECT_EQ(Player().currCell(), Cell(5, -2));
}

TEST_F(PlayerTest, AFingerThatCameDownOnAWindowNeverSwipes) {
    Play(kRing);
    VWindow& dialog = OpenWindow(true);
    Actions::Swipe(kRight);
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(0, 0));

    const Vec2 centre = Screen::kRect.Centre();
    // This finger lands while the dialog is open and then travels 360 to the right after it has
    // closed. Where it came down decides, so the whole gesture is ignored, and the next swipe
    // works as usual.
    Input::SendTouch(0, TouchPhase::Began, centre);
    RunFrames(1);
    dialog.Close();
    for (int frame = 1; frame <= 12; ++frame) {
        Input::SendTouch(0, TouchPhase::Held, centre + Vec2(30 * frame, 0));
        RunFrames(1);
    }
    Input::SendTouch(0, TouchPhase::Ended, centre + Vec2(360, 0));
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(0, 0));

    Actions::Swipe(kRight);
    RunSeconds(0.5);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
}

TEST_F(PlayerTest, ClipEventsLeadFromLandingThroughJoyToBoredom) {
    Play("p,d,s,f\n");
    Dash(Key::Right);
    EXPECT_EQ(Player().currCharState(), CharState::Landing);
    EXPECT_EQ(TheGame().dotsCollectedInLevel, 1);
    RunSeconds(0.3);
    EXPECT_EQ(Player().currCharState(), CharState::Happy);
    RunSeconds(4);
    EXPECT_EQ(Player().currCharState(), CharState::Bored);

    TilesManager& tiles = TilesManager::Instance();
    // Lays a big dot in the player's way back, which leads to the eating clip and then to idling.
    tiles.SetTileAsBigDot(*tiles.CurrItemsTilemap, {1, 0});
    Dash(Key::Left);
    RunSeconds(0.3);
    EXPECT_EQ(Player().currCharState(), CharState::Eating);
    RunSeconds(1);
    EXPECT_EQ(Player().currCharState(), CharState::Idle);
}

TEST_F(PlayerTest, SpringsAndPortalsChainIntoOneDash) {
    Play(
        "p,f,O, , , ,  \n"
        " , ,T1, ,T1, ,\n"
        " , ,ew, ,f, , \n"
        "f,f,f,f,O/<,T2,f\n"
        " , , , ,f, ,  \n"
        "T2,O^>, , , ,\n"
        " ,g, , , , ,  \n");
    // The spring at (2, 0) turns the dash down into T1, which lets it out at (4, -1). The spring
    // at (4, -3) turns it right into T2, it comes out at (0, -5), and the spring at (1, -5) sends
    // it down to the goal. The deadly wall under the first portal is not met.
    Dash(Key::Right);
    EXPECT_TRUE(HasWon());
    EXPECT_EQ(Player().currCell(), Cell(1, -6));
}

TEST_F(PlayerTest, APortalWithABlockedExitIgnoresWhatLiesBehindTheEntrance) {
    Play("p,T1,ew, ,f,T1\n");
    // No floor lies beyond the exit at x = 5, so the player stops on it. The deadly wall just
    // behind the entrance must not count.
    Dash(Key::Right);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
    // Leaving the exit cell does not send the player back through the portal.
    Dash(Key::Left);
    EXPECT_EQ(Player().currCell(), Cell(4, 0));
}

TEST_F(PlayerTest, BlockersCloseBehindThePlayerAndOnlyTheTimedOneReopens) {
    Play("p,b1,f,bt,b,f,f\n");
    // Right runs to x = 6 and both blockers close behind the player. Left is then stopped at x = 4
    // by the timed one at 3.
    Dash({Key::Right, Key::Left});
    EXPECT_EQ(Player().currCell(), Cell(4, 0));
    Dash(Key::Right);
    // After this wait the timed blocker is open again, so the way left ends at x = 2, in front of
    // the one at 1 that stays shut.
    RunSeconds(2.1);
    Dash(Key::Left);
    EXPECT_EQ(Player().currCell(), Cell(2, 0));
}

TEST_F(PlayerTest, ATurnBufferedBeforeTheGoalIsDropped) {
    Play(
        "p,f,f,g,ew\n"
        " , , ,ew\n");
    Press(Key::Right);
    // If the buffered turn were taken at the goal, it would push the player into the deadly wall
    // below.
    Dash(Key::Down);
    EXPECT_TRUE(HasWon());
    EXPECT_FALSE(Player().isMoving());
    EXPECT_NE(Player().currCharState(), CharState::Dying);
}

TEST_F(PlayerTest, NothingOfOneLevelReachesTheNext) {
    Play("L\np,f,b1\nL\np,f,f,f,f\n");
    Dash(Key::Right);
    TheGame().LoadNextLevel();
    RunSeconds(0.2);
    // In the first level a blocker closed at x = 2. Had it been carried over, this dash would stop
    // before reaching x = 4.
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(4, 0));
}

TEST_F(PlayerTest, ADeadlyWallKillsAndTheReviveReturnsToTheLastManualMove) {
    Play(
        "p,f,f\n"
        " , ,f\n"
        " , ,O/<,f,ew\n");
    // The spring at (2, -2) turns the second dash right, and the player dies at (3, -2) against
    // the deadly wall.
    Dash({Key::Right, Key::Down});
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_EQ(WallAt({3, -2}), nullptr);

    TheGame().Revive();
    EXPECT_TRUE(Player().IsAlive());
    // The revival goes back to where the last key was pressed, not to the spring that turned the
    // player.
    EXPECT_EQ(Player().currCell(), Cell(2, 0));
    EXPECT_EQ(Player().currCharLookDir(), kLeft);
}

TEST_F(PlayerTest, TheShieldSavesOnce) {
    Play("p,f,f,ew\n");
    RaiseShield();
    Dash(Key::Right);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_EQ(Player().currCell(), Cell(0, 0));
    EXPECT_FALSE(GamePowerupsSystem::Instance().Shield().Active);

    Dash(Key::Right);
    EXPECT_TRUE(Player().IsAlive()) << "The protection lasts a moment longer";
    RunSeconds(1);
    Dash(Key::Right);
    EXPECT_FALSE(Player().IsAlive());
}

// In the first half the push starts right beside the spikes, with no cell to cross, and the way
// back is free as far as x = 0. In the second there are spikes at x = 0 and x = 2 on the row y =
// -3, so the player stays at x = 1.
TEST_F(PlayerTest, AShieldedPushIntoSpikesBouncesUnlessSpikesAreBehindToo) {
    Play(
        "f,f,p,ew\n"
        "f\n"
        "f,f\n"
        "ew,f,ew\n");
    RaiseShield();
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(0, 0));

    // This position lies in cell (1, -3), since cells take the floor of their coordinates.
    Player().Init({1.5f, -2.5f});
    RaiseShield();
    Dash(Key::Right);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_EQ(Player().currCell(), Cell(1, -3));
    EXPECT_EQ(WallAt({0, 0}), nullptr) << "A player placed anew leaves no marker";
}

TEST_F(PlayerTest, MagnetDotsFlyToThePlayerAndVanish) {
    Play(
        "p,f,f\n"
        "\n"
        "d,d,d\n");
    // The dots lie two rows below the path, with an empty row between, so the dash itself cannot
    // collect them.
    TheGame().CoinMagnetModeActive = true;
    Dash(Key::Right);
    EXPECT_FALSE(Scene::FindAll<MagneticItem>().empty());
    RunSeconds(1);
    EXPECT_TRUE(Scene::FindAll<MagneticItem>().empty());
}

TEST_F(PlayerTest, PredictsWhereAMoveEnds) {
    Play("p,f,b,O/>,f, , ,f,f\n");
    const Vec2 start = Player().GetPos();
    EXPECT_EQ(Unit::UnitGetEndPosition(start, kRight, true).cell, Cell(3, 0));
    // With false the bubble at x = 2 is an obstacle; with true the move passes it and ends on the
    // spring at x = 3.
    EXPECT_EQ(Unit::UnitGetEndPosition(start, kRight, false).cell, Cell(1, 0));
    // The last argument caps the length, so the move ends after two cells.
    EXPECT_EQ(Unit::UnitGetEndPosition(start, kRight, true, 0, 2).cell, Cell(2, 0));
    EXPECT_EQ(Unit::UnitGetEndPosition({4.5f, 0.5f}, kRight, false, 1).cell, Cell(9, 0));
    Player().ClearCurrentCell();  // its own marker would count as a wall that it starts in
    Player().UpdateLimits(kLeft, true);
    // Both ends of the row are set although the direction given is left: 0 at the start, and 3 at
    // the spring.
    EXPECT_EQ(Player().MinX, 0);
    EXPECT_EQ(Player().MaxX, 3);
}

TEST_F(PlayerTest, AFlickWithinOneFrameDashesAndAShakyClickDoesNot) {
    Play(",f,f,p,f,f\n,g");
    const Cell start = Player().currCell();
    for (const auto& [flick, cells] : {std::pair{12.0f, 0}, {60.0f, 2}}) {
        // Press and release are sent before a frame runs. A shift of 12 counts as a click and one
        // of 60 as a swipe, which covers the two cells left to x = 5.
        Input::SendMouseButton(true, {300, 600});
        Input::SendMouseButton(false, {300 + flick, 605});
        RunSeconds(0.5);
        EXPECT_EQ(Player().currCell(), start + kRight * cells) << flick;
    }
}

TEST(SwipeRecogniserTest, NeedsAFullQueueADistanceAndASpeed) {
    struct Case {
        Vec2 stepPerFrame;
        float scale;
        int firstFrame;
        Cell dir;
    };
    // The fast swipe fires no sooner than frame 12, when the queue is full. The slow one fires at
    // frame 21, or at 16 when the scale is doubled. An even diagonal goes to the vertical, and a
    // step of 1 per frame is never a swipe, written as frame 0.
    for (const Case& test :
         {Case{{200, 0}, 1, 12, kRight}, Case{{-10, 3}, 1, 21, kLeft}, Case{{-10, 3}, 2, 16, kLeft},
          Case{{80, 80}, 1, 12, kUp}, Case{{0, -1}, 1, 0, {}}}) {
        SwipeRecogniser swipe;
        std::optional<Cell> dir;
        int frame = 0;
        // The bound ends the loop for the case that is never recognised.
        while (!dir && ++frame < 300) {
            dir = swipe.Track({test.stepPerFrame * static_cast<float>(frame), frame / 60.0f}, test.scale);
        }
        EXPECT_EQ(dir ? frame : 0, test.firstFrame);
        EXPECT_EQ(dir.value_or(Direction::kNone), test.dir);
    }
}

TEST_F(PlayerTest, EachDirectedSpringTurnsByItsCornerWhereNoWallDecides) {
    Play(
        "f,f,f,f,f,f,f\n"
        "f,O^<,f,f,f,O^>,f\n"
        "f,f,f,f,f,f,f\n"
        "f,O/<,p,f,f,O/>,f\n"
        "f,f,f,f,f,f,f\n");
    std::vector<Cell> ways;
    const Lifetime listening;
    Player().OnMove.Subscribe(listening, [&](Cell, Cell dir) { ways.push_back(dir); });
    Press(Key::Right);
    // The four springs form a closed loop, so the test stops at the fifth move: the key press and
    // one turn at each corner.
    ASSERT_TRUE(RunUntil([&] { return ways.size() == 5; }));
    EXPECT_EQ(ways, (std::vector{kRight, kUp, kLeft, kDown, kRight}));
}

TEST_F(PlayerTest, AWinInMidDashEndsTheDashAndItsBufferedTurn) {
    Play(
        "p,f,f,f,f,f,f,f,f,s\n"
        "f\n");
    Press(Key::Right);
    Press(Key::Left);
    // This key wins the level while the dash is under way and Left is still buffered.
    Press(Key::W);
    const Vec2 hiddenAt = Player().GetPos();
    RunSeconds(0.5);
    EXPECT_EQ(Player().GetPos(), hiddenAt);

    Press(Key::R);
    // So long a timeout would keep a leftover turn fresh. If Left had survived the restart, the
    // player would turn back after reaching x = 9.
    Player().ManualNextMoveTimeout = 100;
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(9, 0));
}

}  // namespace
