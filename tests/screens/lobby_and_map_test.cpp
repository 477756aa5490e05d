/*
 * Drives the lobby and the level map through their objects and compares what they show with the
 * level in play. Open writes a levels sheet and the stored progress, then starts the game; Reenter
 * plays the lobby's entry again, with or without the walk to the next level. Animations run as
 * tasks over many frames, so the tests advance time with RunSeconds, RunFrames or RunUntil before
 * they look. Several tests swap the sheet in mid-game or cut an animation short, then check that
 * the avatar, the input and the layout still come out right.
 */
#include <stdexcept>

#include "driver/actions.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/render/camera_rig.h"
#include "engine/render/display.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "platform/preferences.h"
#include "scenarios/pieces.h"
#include "screens/clouds_transition_canvas.h"
#include "screens/lobby_canvas.h"
#include "screens/map/level_map_canvas.h"
#include "screens/ui_system.h"
#include "support/app_test.h"
#include "ui/windows/physics_freeze.h"

namespace {

class LobbyAndMapTest : public AppTest {
protected:
    /// Starts the game in the lobby, at the highest unlocked level.
    void Open(int level, int numLevels = 15) {
        WriteResource("levels_main.csv", TrivialLevels(numLevels));
        StartEngine();
        // Stored before StartGame, so that the game opens with this progress. Preferences count
        // levels from 0: level 9 is stored as 8.
        Preferences::SetInt("game.game.curr_level_num", level - 1);
        Preferences::SetInt("game.game.max_unlocked_level_num", level - 1);
        StartGame({{"tutorial", false}, {"privacy_system", false}, {"ads_enabled", false}});
        RunSeconds(1);
    }

    static void Reenter(bool animateToNextLevel) {
        // The lobby is shown again once it is fully hidden. Its entry is still running on return,
        // so that a test can step into the middle of it.
        const Task<> hidden = UI().HideLobby();
        ASSERT_TRUE(RunUntil([&] { return hidden.IsDone(); }));
        UI().ShowLobby(animateToNextLevel);
    }

    static UISystem& UI() { return UISystem::Instance(); }
    static LobbyCanvas& Lobby() { return UI().LobbyCanvas->GetObject().Get<LobbyCanvas>(); }
    static LevelMapCanvas& Map() { return UI().VisualLevelMapCanvas->GetObject().Get<LevelMapCanvas>(); }
    static GameObject& Avatar() { return Map().GetObject().FindInChildren<LevelAvatar>()->GetObject(); }

    static GameObject& AvatarPicture() { return Avatar().Get<LevelAvatar>().avatarImage->GetObject(); }

    /// Allows for the avatar's bobbing.
    static bool AvatarStandsOn(int level) {
        const Vec2 spot = Map().GetLevelButton(level).GetObject().Position() + Vec2{0, Map().AvatarOffset};
        return glm::distance(Avatar().Position(), spot) < 15;
    }
};

TEST_F(LobbyAndMapTest, OpensOnTheCurrentLevelAndShowsEachLevelsState) {
    Open(9);
    Game::Instance().GetLevelDataForPrettyLevelNum(8).StarsCollected = 1;
    Map().Refresh();

    const auto& played = Map().GetLevelButton(8);
    EXPECT_EQ(played.buttonImage->sprite, played.playedButtonSprite);
    EXPECT_EQ(played.star1->Get<Image>().sprite, played.yellowStarSprite);
    EXPECT_EQ(played.star2->Get<Image>().sprite, played.greyStarSprite);
    const auto& locked = Map().GetLevelButton(10);
    EXPECT_FALSE(locked.star1->ActiveSelf() || locked.numLevelTextPink->GetObject().ActiveSelf());
    const auto& current = Map().GetLevelButton(9);
    EXPECT_TRUE(current.shineAnimation->ActiveSelf());
    // Heights count from the middle of the canvas, so half its height is the top edge. The map
    // must have scrolled the current level to AutoScrollThresh below that.
    EXPECT_NEAR(Canvas::kSize.y / 2 - current.GetObject().Position().y, Map().AutoScrollThresh, 0.1f);

    const PhysicsFreeze freeze;
    RunSeconds(10);
    EXPECT_TRUE(AvatarStandsOn(9));
}

// Spans two opposite corners in world coordinates. Taking the minimum and maximum per axis keeps
// min below max even for a mirrored part.
Rect WorldRect(const GameObject& object) {
    const auto& rect = object.Get<RectTransform>();
    const Vec2 one = rect.WorldPoint({0, 0});
    const Vec2 other = rect.WorldPoint({1, 1});
    return {glm::min(one, other), glm::max(one, other)};
}

/// The outermost coats of a part of the lobby's boards.
std::vector<Rect> BoardsOf(const GameObject& part) {
    std::vector<Rect> boards;
    for (const GameObject* child : part.Children()) {
        if (child->name == "Outline") boards.push_back(WorldRect(*child));
    }
    return boards;
}

TEST_F(LobbyAndMapTest, TheHeroAndHisLevelStayClearOfTheLobbysBoards) {
    Open(15, 50);
    const GameObject& top = *Lobby().GetObject().Find("Top");
    const std::vector<Rect> header = BoardsOf(top);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_LE(header[0].min.x, -Canvas::kSize.x / 2);
    EXPECT_GE(header[0].max.x, Canvas::kSize.x / 2);
    // The board is opaque and holds the logo and the gear, so that nothing of the map can be seen under them.
    float covered = header[0].min.y;
    for (const char* name : {"Logo", "SettingsBtn"}) {
        const float bottom = WorldRect(*top.Find(name)).min.y;
        EXPECT_GE(bottom, header[0].min.y) << name;
        // Stays at the board's lower edge while the logo and the gear fit inside it, and otherwise
        // drops to the lower of the two.
        covered = std::min(covered, bottom);
    }
    // Starts at the canvas's lower edge and rises to the top of the highest board.
    float dockTop = -Canvas::kSize.y / 2;
    for (const Rect& board : BoardsOf(*Lobby().GetObject().Find("Dock")))
        dockTop = std::max(dockTop, board.max.y);

    // The avatar's picture, the button and its three stars must all lie between the dock's top and
    // the header's lower edge.
    const auto expectClear = [&](int level, const char* when) {
        const LevelMapLevelButton& button = Map().GetLevelButton(level);
        for (const GameObject* part : {&AvatarPicture(), &button.GetObject(), button.star1.Get(),
                                       button.star2.Get(), button.star3.Get()}) {
            const Rect rect = WorldRect(*part);
            EXPECT_LT(rect.max.y, covered) << part->name << " of level " << level << " " << when;
            EXPECT_GT(rect.min.y, dockTop) << part->name << " of level " << level << " " << when;
        }
    };
    // The last levels of a sheet lie where the map can scroll no further.
    for (const int numLevels : {15, 50}) {
        // Loads the sheet into the running game; the frames let the map follow. A sheet of 15
        // levels then gets 15 checks at rest and 14 after a walk, as the last level has no next
        // one.
        LevelGenerator::Instance().ReadData(TrivialLevels(numLevels));
        RunFrames(2);
        for (int level = 1; level <= numLevels; ++level) {
            Game::Instance().SetCurrLevel(level);
            Map().Refresh();
            RunFrames(1);
            expectClear(level, "at rest");
            if (level == numLevels) break;

            Game::Instance().SetCurrLevel(level + 1);
            const Task<> walk = Map().AnimateToLevel(level + 1);
            ASSERT_TRUE(RunUntil([&] { return walk.IsDone(); }));
            RunFrames(1);
            expectClear(level + 1, "after the walk");
        }
    }
}

TEST_F(LobbyAndMapTest, TheTutorialsGlowStaysBehindTheHero) {
    Open(2);
    // Kept to check that the avatar returns to this parent, as its last child, once the tutorial
    // is over.
    GameObject& land = *Avatar().Parent();
    const Task<> tutorial = Map().PlayButtonTutorial();
    RunSeconds(1);
    const std::vector<VisibleItem> shown = CanvasQuery::Visible();
    // Gives the place in the list of visible items, where a later one lies in front. A part that
    // is not visible gets the list's size, so the hero must be found first, and a missing glow
    // fails the comparisons too.
    const auto placeOf = [&](const GameObject& object) {
        return std::ranges::find(shown, &object, [](const VisibleItem& item) { return item.object.Get(); }) -
               shown.begin();
    };
    const auto hero = placeOf(AvatarPicture());
    ASSERT_LT(hero, std::ssize(shown));
    EXPECT_GT(hero, placeOf(*Map().GetLevelButton(2).shineAnimation));
    EXPECT_GT(hero, placeOf(*Map().GetObject().Find("TUTORIAL_BLUR")));

    // Hiding the map is what brings the tutorial's task to its end.
    UI().HideVisualLevelMap().Forget();
    ASSERT_TRUE(RunUntil([&] { return tutorial.IsDone(); }));
    EXPECT_EQ(Avatar().Parent(), &land);
    EXPECT_EQ(land.Children().back(), &Avatar());
}

TEST_F(LobbyAndMapTest, AMapLaidOutWhileHiddenOpensAsOneLaidOutAtItsShowing) {
    // A new player starts in the first level, and meets the map after it.
    WriteResource("levels_main.csv", TrivialLevels(15));
    // Open would store progress and start in the lobby; without it the game starts in the first
    // level, with the map still hidden.
    StartEngine();
    StartGame({{"tutorial", false}, {"privacy_system", false}, {"ads_enabled", false}});
    RunSeconds(1);
    ASSERT_FALSE(Map().GetObject().ActiveInHierarchy());
    Map().LayOutAhead();
    EXPECT_TRUE(Map().HasLevelButton(15));
    EXPECT_FALSE(Map().GetObject().ActiveInHierarchy());

    UI().ShowVisualLevelMap().Forget();
    UI().ShowLobby();
    RunSeconds(2);
    ASSERT_TRUE(Map().GetObject().ActiveInHierarchy());
    // Showing the map must not add a second set of buttons, which would make 30.
    EXPECT_EQ(Map().GetObject().FindAllInChildren<LevelMapLevelButton>().size(), 15);
    const Vec2 scroll = Map().scrollView->localPosition;
    // Laid out and scrolled as the showing itself does it: doing that again moves nothing.
    Map().Refresh();
    RunFrames();
    EXPECT_EQ(Map().scrollView->localPosition, scroll);
    EXPECT_TRUE(AvatarStandsOn(1));
}

TEST_F(LobbyAndMapTest, TheMapAndTheArrowsFollowAReloadedSheet) {
    Open(9, 9);
    // Index 9 is level 10, which a sheet of nine lacks. The arrow therefore stays off until the
    // longer sheet brings that level.
    Game::Instance().max_unlocked_level_idx.SetValue(9);
    EXPECT_FALSE(Lobby().NextLevelButton->interactable);
    LevelGenerator::Instance().ReadData(TrivialLevels(120));
    RunFrames(2);
    EXPECT_TRUE(Map().HasLevelButton(120));
    EXPECT_TRUE(Lobby().NextLevelButton->interactable);
    EXPECT_TRUE(AvatarStandsOn(9));

    LevelGenerator::Instance().ReadData(TrivialLevels(4));
    RunFrames(2);
    EXPECT_THROW(Map().GetLevelButton(5), std::out_of_range);
    EXPECT_TRUE(AvatarStandsOn(4));

    LevelGenerator::Instance().ReadData("");
    RunFrames(2);
    LevelGenerator::Instance().ReadData(TrivialLevels(9));
    RunFrames(2);
    // On 9 again, not 4: the short sheet moved the avatar but did not overwrite the player's
    // level.
    EXPECT_TRUE(AvatarStandsOn(9));
}

TEST_F(LobbyAndMapTest, AReloadDuringTheWalkWaitsForItsEnd) {
    Open(9);
    Reenter(true);
    // Stops while the avatar is still on its way to level 10.
    RunSeconds(0.6);
    LevelGenerator::Instance().ReadData(TrivialLevels(4));
    RunSeconds(1);
    EXPECT_TRUE(AvatarStandsOn(4));
    EXPECT_TRUE(UI().LobbyCanvas->receivesInput);
}

TEST_F(LobbyAndMapTest, TheWholeMapNeedsFewDrawCalls) {
    Open(50, 50);
    // Each view shows two regions.
    for (int level = 50; level > 0; level -= 14) {
        Game::Instance().SetCurrLevel(level);
        Map().Refresh();
        RunFrames(1);
        // The loop captures the map at levels 50, 36, 22 and 8, and the count below belongs to the
        // frame just captured.
        Display::Capture();
        EXPECT_LE(Display::DrawCalls(), 20) << "at level " << level;
    }
}

TEST_F(LobbyAndMapTest, AnEntryThatIsCutShortGivesTheInputBackAndRunsAgainNextTime) {
    Open(3);
    Reenter(false);
    // The entry takes the input away while it runs. Switching the lobby off in the middle must
    // give it back, or the map would stay deaf to clicks.
    ASSERT_FALSE(UI().VisualLevelMapCanvas->receivesInput);
    Lobby().GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(UI().VisualLevelMapCanvas->receivesInput);

    UI().ShowLobby(true);
    RunSeconds(2);
    EXPECT_TRUE(AvatarStandsOn(4));
    // The lobby has not been hidden since the last call, so asking again must not move on to level
    // 5.
    UI().ShowLobby(true);
    RunSeconds(2);
    EXPECT_EQ(Lobby().LevelNumText->text, "Stage 4");
}

TEST_F(LobbyAndMapTest, WithoutTheMapTheStageFliesOutAndBack) {
    Open(3);
    UI().HideVisualLevelMap().Forget();
    Reenter(true);
    // The waits prove the order: out past the left side, in from the right, then to rest in the
    // middle.
    EXPECT_TRUE(RunUntil([] { return Lobby().LevelGroupFly->localPosition.x < -500; }));
    EXPECT_TRUE(RunUntil([] { return Lobby().LevelGroupFly->localPosition.x > 500; }));
    RunSeconds(1);
    EXPECT_EQ(Lobby().LevelGroupFly->localPosition.x, 0);
    EXPECT_EQ(Lobby().LevelNumText->text, "Stage 4");
}

TEST_F(LobbyAndMapTest, ALevelUpFillsTheBarTwiceAroundItsWindow) {
    Open(3);
    // Enough for the whole first level and a fifth of the second, so the bar is full when the
    // window opens and ends at 0.2 after it closes.
    Game::Instance().dotsCollectedInLevel = 1300;
    Reenter(false);
    Actions::Until("LevelUpCanvas", 5);
    EXPECT_EQ(Lobby().ProgressSlider->Value(), 1);
    RunSeconds(3);
    Actions::Click("CloseBtn");
    RunSeconds(2);
    EXPECT_EQ(Lobby().LevelText->text, "2");
    EXPECT_FLOAT_EQ(Lobby().ProgressSlider->Value(), 0.2f);
}

TEST_F(LobbyAndMapTest, CloudsHideTheScreenTakeItsClicksAndLeaveAllAsItWas) {
    Open(3);
    CloudsTransitionCanvas& clouds = *UI().CloudsTransition;
    // The way back comes first, as it does for a new player.
    for (const bool up : {false, true, false}) {
        const Task<> covered = UI().StartCloudsTransition(up);
        // A second start while the first is running is done at once, even in the opposite
        // direction.
        EXPECT_TRUE(UI().StartCloudsTransition(!up).IsDone());
        ASSERT_TRUE(RunUntil([&] { return covered.IsDone(); }));
        RunSeconds(1);
        const ImageData overLobby = Display::Capture();
        // Samples the left and right edges every 16 rows; a strong blue there shows that the
        // clouds reach both sides.
        for (int y = 0; y < overLobby.height; y += 16) {
            for (const int x : {0, overLobby.width - 1}) {
                ASSERT_GT(overLobby.At(x, y).b, 220) << x << ", " << y;
            }
        }

        const Task<> gone = UI().StopCloudsTransition();
        for (; !gone.IsDone(); RunFrames(1)) {
            // Until the clouds are gone, a click at this point must still land on them in each
            // frame, not on the lobby below.
            ASSERT_TRUE(CanvasQuery::HitTest({360, 100})->FindInParents<CloudsTransitionCanvas>());
        }
        RunSeconds(1);
        EXPECT_TRUE(clouds.Vcam->follow);
    }
    EXPECT_EQ(clouds.state, CloudsTransitionCanvas::State::Hidden);
    // Three transitions have run by now, so an offset left behind by them would show here.
    EXPECT_EQ(clouds.MovingUIRoot->localPosition, Vec2(0, 0));
}

}  // namespace
