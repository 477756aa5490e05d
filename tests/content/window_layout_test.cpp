/*
 * Measures the game's windows as they stand on the screen: where their parts lie, what they hide
 * beneath them and what goes on into the bars beside the picture. Some tests compare rectangles in
 * world units. Others capture the same moment twice, with one object switched off in between, and
 * count the pixels that change; no time may pass between the two pictures, or animation would
 * count as a difference. The first fixture opens windows directly with the tutorial off, while the
 * second plays through the tutorial and looks at its hand.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "driver/actions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/display.h"
#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/memory_device.h"
#include "engine/render/render_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"
#include "platform/files.h"
#include "scenarios/pieces.h"
#include "screens/meta/game_regen_system.h"
#include "screens/ui_system.h"
#include "support/app_test.h"
#include "ui/screens/tutorial_hand.h"

namespace {

// Two opposite corners are enough for an object that is not turned, and sorting them by min and
// max keeps the rectangle valid if a negative scale mirrors it. At a slanted angle the result
// would not enclose the object.
Rect WorldRect(const GameObject& object) {
    const auto& rect = object.Get<RectTransform>();
    const Vec2 one = rect.WorldPoint({0, 0});
    const Vec2 other = rect.WorldPoint({1, 1});
    return {glm::min(one, other), glm::max(one, other)};
}

// Throws with the name of the part, so that a renamed object ends the test with a clear message
// and callers can use the reference without a check.
GameObject& Part(const Ref<Canvas>& window, const char* name) {
    GameObject* part = window->GetObject().Find(name);
    if (!part) throw std::invalid_argument(std::string("No part named ") + name);
    return *part;
}

/// The world rectangle of each line of a label's text, from its first letter's pen to its last one's advance.
std::vector<Rect> LinesOf(Label& label) {
    const GameObject& object = label.GetObject();
    const Rect box = RectTransform::LocalRectOf(object);
    // Glyphs whose pens have exactly the same y form a line. The keys run from high to low and y
    // points up, so the first rectangle returned is the top line.
    std::map<float, Rect, std::greater<>> lines;
    for (const PlacedGlyph& glyph : label.Layout().glyphs) {
        const Rect letter{box.min + glyph.pen, box.min + glyph.pen + Vec2{glyph.advance, label.fontSize}};
        // The first letter of a line sets its rectangle and later ones widen it; for that first
        // letter the union below changes nothing.
        auto [line, added] = lines.try_emplace(glyph.pen.y, letter);
        line->second = {glm::min(line->second.min, letter.min), glm::max(line->second.max, letter.max)};
    }
    std::vector<Rect> world;
    world.reserve(lines.size());
    // The rectangles are in the label's own space up to here. Again two corners are carried over,
    // which suits a label that is not turned.
    const Affine toWorld = object.LocalToWorld();
    for (const auto& [baseline, line] : lines)
        world.push_back({toWorld.Point(line.min), toWorld.Point(line.max)});
    return world;
}

class WindowLayout : public AppTest {
protected:
    WindowLayout() {
        // The tests open windows themselves, so these settings keep the game from putting its own
        // in the way. The two seconds let the start run its course before a test begins.
        StartGame({{"privacy_system", false}, {"ads_enabled", false}, {"tutorial", false}});
        RunSeconds(2);
    }

    // Lets go of the task instead of awaiting its answer, and runs the game on so that callers
    // measure the window well after it was asked for, not in its first frame.
    static void Show(Task<bool> window) {
        window.Forget();
        RunSeconds(1.5);
    }
};

TEST_F(WindowLayout, TheClockAndTheTimeToTheNextLifeAreOneCentredBlock) {
    // With two lives left the window counts down to the next one, which the check of the timer's
    // text confirms before anything is measured.
    GameRegenSystem::Instance().Lives().Value.SetValue(2);
    Show(UISystem::Instance().OpenGetMoreLives());
    const Ref<Canvas>& window = UISystem::Instance().GetMoreLivesCanvas;
    Label& timer = Part(window, "Timer").Get<Label>();
    ASSERT_THAT(timer.text, testing::StartsWith("NEXT IN:\n"));

    const std::vector<Rect> lines = LinesOf(timer);
    // Both lines are indexed below, so any other number has to stop the test.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].Centre().x, lines[1].Centre().x, 1) << "the lines are not centred on each other";
    const float right = std::max(lines[0].max.x, lines[1].max.x);
    const float left = WorldRect(Part(window, "Clock")).min.x;
    // The block runs from the clock's left side to the end of the longer line, and its middle may
    // be 1 unit off the panel's. The last check keeps the clock clear of both lines.
    EXPECT_NEAR((left + right) / 2, WorldRect(Part(window, "Panel")).Centre().x, 1);
    EXPECT_LT(WorldRect(Part(window, "Clock")).max.x, std::min(lines[0].min.x, lines[1].min.x));
}

/// Whether a disc lies within a shape of round ends as high as the rectangle.
bool HoldsDisc(const Rect& pill, Vec2 centre, float radius) {
    // The shape is all points within half its height of a middle axis, which ends that far short
    // of each side. For 100 x 40 the axis runs from x 20 to 80: a disc of radius 8 on the middle
    // line at x 10 is 10 from the axis and fits, as 18 <= 20, but one of radius 12 does not. The
    // shape must be at least as wide as it is high, as clamp needs ordered limits.
    const float end = pill.Size().y / 2;
    const Vec2 axis{std::clamp(centre.x, pill.min.x + end, pill.max.x - end), pill.Centre().y};
    return glm::distance(centre, axis) + radius <= end;
}

TEST_F(WindowLayout, TheLobbysBoardsGoOnIntoTheBarsWhereTheyReachPastTheScreensSides) {
    // Beside the bars of a wide window, one that stopped at the picture's edge would end square there.
    int boards = 0;
    for (const Image* image :
         UISystem::Instance().LobbyCanvas->GetObject().FindAllInChildren<Image>(Inactive::Include)) {
        const Rect rect = WorldRect(image->GetObject());
        // World x is 0 in the middle of the canvas. Images that fall short of either side are left
        // out; one that ends exactly at both sides is still checked.
        if (rect.min.x > -Canvas::kSize.x / 2 || rect.max.x < Canvas::kSize.x / 2) continue;
        ++boards;
        EXPECT_TRUE(image->fillsBars)
            << image->GetObject().name << " of " << image->GetObject().Parent()->name;
    }
    // The top and the dock, each with its outline, trim, board and shading.
    EXPECT_GE(boards, 8);
}

TEST_F(WindowLayout, AWindowsCoinBalanceHidesThePlusOfTheLobbysCoinCounter) {
    const GameObject& plus = *Part(UISystem::Instance().LobbyCanvas, "CoinsBtn").Find("Plus");
    const Rect disc = WorldRect(plus);
    // The radius is taken from the width alone below, which holds only for a square rectangle.
    ASSERT_NEAR(disc.Size().x, disc.Size().y, 0.01f);

    Show(UISystem::Instance().ShowShop());
    EXPECT_TRUE(HoldsDisc(WorldRect(Part(UISystem::Instance().ShopCanvas, "Coins")), disc.Centre(),
                          disc.Size().x / 2));
    // The shop has to be gone before the next window opens, so that the second check is about that
    // window's own balance.
    UISystem::Instance().CloseAndWait(UISystem::Instance().ShopCanvas).Forget();
    RunSeconds(1);

    GameRegenSystem::Instance().Lives().Value.SetValue(2);
    Show(UISystem::Instance().OpenGetMoreLives());
    // Here the balance belongs to a canvas of its own rather than to the window that was opened.
    // The disc still has the place measured in the lobby at the start.
    EXPECT_TRUE(HoldsDisc(WorldRect(Part(UISystem::Instance().CoinsOverlayCanvas, "Coins")), disc.Centre(),
                          disc.Size().x / 2));
}

TEST_F(WindowLayout, ThePrizesButtonsHideTheMainButtonOfTheWonWindowBeneath) {
    Show(UISystem::Instance().ShowClainReward({.Type = RewardType::Coins, .Amount = 50}));
    GameObject& won = UISystem::Instance().LevelWonCanvas->GetObject();
    // This test does not show the won window, so its layout is worked out by hand before its
    // button is measured.
    CanvasSystem::Arrange(won);
    const Rect beneath = WorldRect(*won.Find("ContinueBtn"));
    const Rect claim = WorldRect(Part(UISystem::Instance().ClaimRewardCanvas, "ClaimBtn"));
    const Rect twice = WorldRect(Part(UISystem::Instance().ClaimRewardCanvas, "DoubleBtn"));

    // The lower button must reach at least as far as the one beneath on all four sides. The claim
    // button has to stand wholly above it, so it cannot be counted on to hide anything.
    EXPECT_LE(twice.min.x, beneath.min.x);
    EXPECT_GE(twice.max.x, beneath.max.x);
    EXPECT_LE(twice.min.y, beneath.min.y);
    EXPECT_GE(twice.max.y, beneath.max.y);
    EXPECT_GT(claim.min.y, twice.max.y);
}

/// How many pixels differ between two pictures of one size.
int DifferingPixels(const ImageData& one, const ImageData& other) {
    // Walks the first picture's pixels and indexes the second alike, so the caller has to make
    // sure that the sizes match.
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) count += one.pixels[i] != other.pixels[i] ? 1 : 0;
    return count;
}

TEST_F(WindowLayout, ThePrizeOverAWindowThatStaysOpenBeneathItLooksAsItDoesAlone) {
    UISystem& ui = UISystem::Instance();
    // Functions and not tasks are stored, so that each window opens when its turn comes and not
    // while the list is built.
    const std::vector<std::pair<Ref<Canvas>, std::function<Task<bool>()>>> beneath{
        {ui.LevelWonCanvas, [&ui] { return ui.ShowLevelWon(false); }},
        {ui.LevelLostCanvas, [&ui] { return ui.ShowLevelLost(false); }},
    };
    for (const auto& [window, show] : beneath) {
        Show(show());
        Show(ui.ShowClainReward({.Type = RewardType::Coins, .Amount = 50}));
        const ImageData over = Display::Capture();
        // The window is disabled, not closed, so no time passes between the captures and the prize
        // stands in the same pose in both. A difference of 0 then means that nothing of the window
        // beneath shows through.
        window->SetEnabled(false);
        const ImageData alone = Display::Capture();
        window->SetEnabled(true);
        ASSERT_EQ(over.pixels.size(), alone.pixels.size());
        EXPECT_EQ(DifferingPixels(over, alone), 0) << "over " << window->GetObject().name;

        // The window comes back whole when the prize has gone.
        ui.CloseAndWait(ui.ClaimRewardCanvas).Forget();
        // The prize needs this second to go before the window beneath is looked up, and the window
        // itself is closed below so that the next case starts without it.
        RunSeconds(1);
        EXPECT_TRUE(CanvasQuery::Find(window->GetObject().name)) << window->GetObject().name;
        ui.CloseAndWait(window).Forget();
        RunSeconds(1);
    }
}

/// The whole window of that size, the bars with the picture, as the display draws it.
ImageData DrawnInWindow(Cell size) {
    MemoryDevice device(FitLetterbox(size, Screen::kSize));
    SpriteBatch batch(device);
    // Picture and bars are painted by the same steps, world first and canvases over it. Each call
    // ends the batch, so a Begin or a successful BeginBars has to come before it.
    const auto paint = [&batch] {
        RenderList::DrawWorld(batch);
        CanvasSystem::Draw(batch, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        batch.End();
    };
    // The layout has to be up to date before the first pass draws it.
    CanvasSystem::Arrange();
    batch.Begin();
    paint();
    if (batch.BeginBars()) paint();
    return device.ReadWindow();
}

/// The lines of pixels on either side of an edge of the picture.
struct Edge {
    const char* name;
    // The first pixel of the line just within the picture, the first of the line just beyond it,
    // and the step from one pixel to the next.
    Cell inside, outside, along;
    int length;
};

/// The two edges of the picture that the bars meet.
std::vector<Edge> EdgesAtBars(const Letterbox& frame) {
    const PixelRect& picture = frame.picture;
    const Cell size = picture.max - picture.min;
    // The picture's max is exclusive, so its last row and column lie one before it. With a picture
    // from x 400 to 880 the right edge compares column 879 with column 880, and the left one
    // column 400 with column 399.
    const Cell last = picture.max - 1;
    // A picture that starts right of 0 has its bars at the sides. Otherwise they are taken to lie
    // above and below, so the frame must have bars: without them the outer lines would fall
    // outside the window.
    if (picture.min.x > 0) {
        return {{"left", picture.min, picture.min - Cell{1, 0}, {0, 1}, size.y},
                {"right", {last.x, 0}, {picture.max.x, 0}, {0, 1}, size.y}};
    }
    return {{"top", picture.min, picture.min - Cell{0, 1}, {1, 0}, size.x},
            {"bottom", {0, last.y}, {0, picture.max.y}, {1, 0}, size.x}};
}

/// How much one picture differs from another along a line of pixels, in levels summed over the channels.
int DifferenceAlong(const ImageData& one, const ImageData& other, Cell from, Cell step, int length) {
    int sum = 0;
    for (Cell at = from; length-- > 0; at += step) {
        const Pixel a = one.At(at.x, at.y), b = other.At(at.x, at.y);
        // Alpha is left out. Two pixels that differ by {10, 0, 5} and {0, 3, 0} add up to 18.
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    return sum;
}

TEST_F(WindowLayout, RaysThatReachPastThePicturesEdgeGoOnIntoTheBars) {
    UISystem& ui = UISystem::Instance();
    const std::vector<std::pair<Ref<Canvas>, std::function<Task<bool>()>>> windows{
        {ui.LevelWonCanvas, [&ui] { return ui.ShowLevelWon(false); }},
        {ui.LevelUpCanvas, [&ui] { return ui.ShowLevelUp(); }},
        {ui.SpinWheelCanvas, [&ui] { return ui.ShowWheelSpin(); }},
    };
    // Half the size of a window of 2560 x 1080, and of one of 720 x 1440.
    const std::vector<Cell> sizes{{1280, 540}, {360, 720}};
    for (const auto& [window, show] : windows) {
        SCOPED_TRACE(window->GetObject().name);
        Show(show());
        std::vector<Image*> rays;
        for (Image* image : window->GetObject().FindAllInChildren<Image>()) {
            // Only active images are searched, and the rays are known by their object's name
            // alone. No time runs after their rotation is set, so they keep that pose in all the
            // drawings below.
            if (image->GetObject().name != "Rays") continue;
            // Then one ray points straight up and one to each side.
            image->GetObject().SetRotation(0);
            rays.push_back(image);
        }
        ASSERT_FALSE(rays.empty());

        int crossed = 0;
        for (const Cell& size : sizes) {
            const ImageData shown = DrawnInWindow(size);
            // Drawing once with the rays and once without leaves their own share as the
            // difference. They are switched on again at once, for the next size.
            for (Image* image : rays) image->SetEnabled(false);
            const ImageData bare = DrawnInWindow(size);
            for (Image* image : rays) image->SetEnabled(true);
            for (const Edge& edge : EdgesAtBars(FitLetterbox(size, Screen::kSize))) {
                // Both sums run along the whole edge, one on each side of it. If the rays change
                // the inner line by 600 levels, the outer one has to change by more than 300.
                const int inside = DifferenceAlong(shown, bare, edge.inside, edge.along, edge.length);
                const int outside = DifferenceAlong(shown, bare, edge.outside, edge.along, edge.length);
                // Rays that fade out short of the edge.
                if (inside < 200) continue;
                ++crossed;
                // Cut off at the edge, they would change nothing beyond it.
                EXPECT_GT(outside, inside / 2)
                    << "at the " << edge.name << " edge of " << size.x << " x " << size.y;
            }
        }
        // Edges that the rays hardly touch are skipped above, so without this count a window whose
        // rays all end early would pass unchecked.
        EXPECT_GT(crossed, 0) << "the rays reach no edge of the picture";
        ui.CloseAndWait(window).Forget();
        RunSeconds(1);
    }
}

/// Plays the tutorial from its start, through the real game.
class TutorialHandPlace : public AppTest {
protected:
    TutorialHandPlace() {
        // The resources have to be written before the game starts and reads them. The levels are
        // trivial so that one swipe wins each.
        WriteResource("levels_main.csv", TrivialLevels(15));
        Json config = Json::parse(Files::Read("assets/config/config.android.json").value());
        // Takes the shipped Android settings and replaces just these two, so the tutorial runs as
        // that configuration has it.
        config.update({{"privacy_system", false}, {"ads_enabled", false}});
        WriteResource("config.android.json", config.dump());
        StartGame();
    }

    // Waits for the hand first, so a step of the tutorial that does not come fails here. It does
    // not check that the hand points at this button.
    static void Follow(const char* button) {
        AwaitHand();
        Actions::Click(button);
        RunSeconds(0.5);
    }

    static void AwaitHand() {
        Actions::Until("TutorialHand", 20);
        // Gives the hand time to settle after it appears, before a caller clicks or compares
        // pictures.
        RunSeconds(0.5);
    }

    static void WinLevel() {
        Actions::Until("MenuBtn");
        RunSeconds(1);
        // A single swipe up has to finish the level, which relies on the trivial levels written by
        // the constructor.
        Actions::Swipe(Direction::kUp);
        Actions::Until("LevelWonCanvas");
    }

    /// The pixels, all through the hand's sway, where it changes the picture within the text of a label in
    /// that window, but for those of the button it points at.
    static int CoveredTextPixels(const Ref<Canvas>& window, const char* button) {
        // The hand must already be in this window, so callers wait for it first.
        GameObject& hand = window->GetObject().FindInChildren<TutorialHand>()->GetObject();
        const GameObject& target = Part(window, button);
        int covered = 0;
        // Six moments 0.07 seconds apart follow the hand through its sway. Within a moment no time
        // passes, so the two captures differ by the hand alone. A pixel covered at several moments
        // is counted each time, which does not matter to callers that expect 0.
        for (int moment = 0; moment < 6; ++moment) {
            const ImageData shown = Display::Capture();
            hand.SetActive(false);
            const ImageData bare = Display::Capture();
            hand.SetActive(true);
            for (Label* label : window->GetObject().FindAllInChildren<Label>()) {
                bool ofTarget = false;
                // Climbs from the label to the root to learn whether it is part of the button,
                // whose own text the hand may cover.
                for (const GameObject* part = &label->GetObject(); part; part = part->Parent()) {
                    ofTarget = ofTarget || part == &target;
                }
                if (ofTarget || label->PlainText().empty()) continue;
                for (const Rect& line : LinesOf(*label)) covered += Differing(shown, bare, line);
            }
            RunSeconds(0.07);
        }
        return covered;
    }

private:
    static int Differing(const ImageData& shown, const ImageData& bare, const Rect& world) {
        const float height = static_cast<float>(Display::PixelSize().y);
        const Vec2 low = Canvas::WorldToScreen(world.min) * Display::PixelScale();
        const Vec2 high = Canvas::WorldToScreen(world.max) * Display::PixelScale();
        int count = 0;
        // World y points up while image rows run down, so the top of the text gives the first row.
        // In a picture 1000 pixels high, a line from y 700 to 750 covers rows 250 to 299. Both
        // loops are held to the picture, so text that is partly off the screen is counted as far
        // as it shows.
        for (int y = std::max(0, static_cast<int>(height - high.y));
             y < std::min(bare.height, static_cast<int>(height - low.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(low.x));
                 x < std::min(bare.width, static_cast<int>(high.x)); ++x) {
                if (shown.At(x, y) != bare.At(x, y)) ++count;
            }
        }
        return count;
    }
};

TEST_F(TutorialHandPlace, TheHandLeavesTheTextsAroundItsTargetReadable) {
    WinLevel();
    // The buttons have to come in the tutorial's own order, since each step waits for the hand
    // that the click before it brings on.
    for (const char* button : {"ChestBtn", "ClaimBtn", "CloseBtn", "ShopBtn"}) Follow(button);
    AwaitHand();
    EXPECT_EQ(CoveredTextPixels(UISystem::Instance().ShopCanvas, "FreeShieldBtn"), 0) << "in the shop";

    for (const char* button : {"FreeShieldBtn", "CloseBtn", "Level2Btn", "ShieldBtn"}) Follow(button);
    // The second level is open by now and the shield has been used as the tutorial asks, so the
    // level can be won like the first.
    WinLevel();
    for (const char* button : {"CloseBtn", "MissionsBtn"}) Follow(button);
    AwaitHand();
    EXPECT_EQ(CoveredTextPixels(UISystem::Instance().MissionCanvas, "ClaimBtn"), 0) << "at the claim";
    // The hand moves on within the same window, so the texts are checked again with the close
    // button as its target.
    Follow("ClaimBtn");
    AwaitHand();
    EXPECT_EQ(CoveredTextPixels(UISystem::Instance().MissionCanvas, "CloseBtn"), 0) << "at the close button";
}

}  // namespace
