/*
 * Lays out canvas objects, sends mouse input to them and reads back rectangles, clicks, query
 * results or captured pixels. World points have their origin in the middle of a 720 by 1280 screen
 * with y upwards, and the helpers turn them into screen positions or picture pixels. Input is
 * queued and takes effect when frames run, so each step of a gesture is followed by RunFrames.
 * Boxes without a size are 100 by 100, and much of the arithmetic in the tests rests on that.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/renderer_on_canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/quad_renderer.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed = Color::Hex(0xFF0000);

class CanvasTest : public EngineTest {
protected:
    static GameObject& AddCanvas(int order) { return Scene::Create("Canvas").Add<Canvas>(order).GetObject(); }

    // The handler copies the name, so a click is recorded under it whatever happens to the button
    // later.
    Button& AddButton(GameObject& parent, const std::string& name, const Box& box = {}) {
        Button& button = AddImage(parent, name, box, kRed).GetObject().Add<Button>();
        button.onClick.Subscribe(*this, [this, name] { clicks_.push_back(name); });
        return button;
    }

    /// The buttons that a press at one world point and a release at another click.
    std::vector<std::string> Drag(Vec2 from, Vec2 to) {
        // Press, move and release are sent in separate frames, with the press held over the new
        // point for 30 of them. Handing out the list by exchange empties it, so each call reports
        // just its own clicks.
        Input::SendMouseButton(true, Canvas::WorldToScreen(from));
        RunFrames();
        Input::SendMouseMove(Canvas::WorldToScreen(to));
        RunFrames(30);
        Input::SendMouseButton(false, Canvas::WorldToScreen(to));
        RunFrames();
        return std::exchange(clicks_, {});
    }
    std::vector<std::string> Click(Vec2 point = {0, 0}) { return Drag(point, point); }

    // The picture counts its rows from the top while screen y grows upwards, hence the negated y.
    // The pixel scale then converts screen units to pixels of the capture.
    static Pixel PixelAt(const ImageData& picture, Vec2 world) {
        const Cell pixel = Canvas::WorldToScreen({world.x, -world.y}) * Display::PixelScale();
        return picture.At(pixel.x, pixel.y);
    }

    GameObject& root = AddCanvas(0);

private:
    std::vector<std::string> clicks_;
};

// The panel spans x from -340 to 260 and y from -640 to 600. The badge's top right corner sits 10
// inside the panel's, at {250, 590}, and its size of {50, 30} puts the bottom left at {200, 560}.
TEST_F(CanvasTest, AnchorsFollowTheParentAndReparentingKeepsThePlace) {
    GameObject& panel = AddStretched(root, "Panel", {.left = 20, .top = 40, .right = 100});
    GameObject& badge = AddBox(panel, "Badge", {{-10, -10}, {50, 30}, Anchor::kTopRight, Anchor::kTopRight});
    const RectTransform& rect = badge.Get<RectTransform>();
    EXPECT_EQ(panel.Get<RectTransform>().Size(), Vec2(600, 1240));
    EXPECT_EQ(rect.WorldPoint(Anchor::kBottomLeft), Vec2(200, 560));

    // The panel's top right corner moves to {360, 640}, and the badge goes along by {100, 40}.
    panel.Get<RectTransform>().SetOffsetMax({0, 0});
    EXPECT_EQ(rect.WorldPoint(Anchor::kBottomLeft), Vec2(300, 600));

    GameObject& other = AddBox(root, "Other", {.position = {-100, 50}, .pivot = Anchor::kBottom});
    other.localScale = {2, 2};
    // The new parent has another pivot and twice the scale, yet the world position must not
    // change.
    badge.SetParent(&other);
    EXPECT_EQ(rect.WorldPoint(Anchor::kBottomLeft), Vec2(300, 600));
}

// All the boxes lie on the same spot, so the order of canvases and siblings alone decides who is
// hit. The icon has no button of its own and passes the click up to Second; the label lets it
// through.
TEST_F(CanvasTest, TheTopmostBlockerGetsTheClick) {
    GameObject& above = AddCanvas(1);
    AddButton(above, "Above");
    AddButton(root, "First");
    Button& second = AddButton(root, "Second");
    AddImage(second.GetObject(), "Icon", {}, kRed);
    AddLabel(root, "Caption", {}, "Labels let clicks through");
    EXPECT_THAT(Click(), ElementsAre("Above"));

    // A canvas that is not interactable still blocks what lies below it; one that receives no
    // input is passed through.
    above.Get<Canvas>().interactable = false;
    EXPECT_THAT(Click(), IsEmpty());
    above.Get<Canvas>().receivesInput = false;
    EXPECT_THAT(Click(), ElementsAre("Second"));

    // The same holds for a button: disabled, it swallows the click until it is moved behind First.
    second.interactable = false;
    EXPECT_THAT(Click(), IsEmpty());
    second.GetObject().SetSiblingIndex(0);
    EXPECT_THAT(Click(), ElementsAre("First"));
    EXPECT_THAT(Drag({0, 0}, {200, 0}), IsEmpty()) << "released elsewhere";

    // A fully transparent image blocks as well; raycastTarget decides, not the colour.
    Image& cover = AddImage(root, "Cover", {}, Colors::kClear);
    EXPECT_THAT(Click(), IsEmpty());
    cover.raycastTarget = false;
    EXPECT_THAT(Click(), ElementsAre("First"));
}

TEST_F(CanvasTest, AButtonMayVanishWhileItIsPressed) {
    Button& button = AddButton(root, "Gone");
    Input::SendMouseButton(true, Canvas::WorldToScreen({0, 0}));
    RunFrames();
    EXPECT_TRUE(button.IsPressed());
    button.GetObject().Destroy();
    AddButton(root, "Successor");
    RunFrames();
    // The mouse is still down from before, so this click's release ends a press that began on the
    // destroyed button. The successor under the pointer must not inherit it.
    EXPECT_THAT(Click(), IsEmpty()) << "the old press ends";
    EXPECT_THAT(Click(), ElementsAre("Successor"));
}

// Ten rows of 100 make the content 1000 high in a view of 400, so it can scroll from 0 to 600.
// Unscrolled, row n has its centre at y = 150 - 100 * n, which puts Row4 at -250, below the view's
// edge at -200.
TEST_F(CanvasTest, AScrollViewTakesOverDragsAndKeepsItsLimits) {
    ScrollView& view = AddBox(root, "View", {.size = {300, 400}}).Add<ScrollView>();
    GameObject& content = AddBox(view.GetObject(), "Content", {{0, 0}, {300, 0}, Anchor::kTop, Anchor::kTop});
    view.content = content.Get<RectTransform>();
    content.Add<VerticalLayoutGroup>(LayoutOptions{.fitHeight = true});
    for (int row = 0; row < 10; ++row) AddButton(content, "Row" + std::to_string(row));
    RunFrames();

    EXPECT_THAT(Click({0, -250}), IsEmpty()) << "clipped away";
    EXPECT_FALSE(CanvasQuery::Find("Row4"));
    // The drag starts on a row but scrolls the content up by 100 instead of clicking, which brings
    // Row1 from 50 to 150.
    EXPECT_THAT(Drag({0, -50}, {0, 50}), IsEmpty());
    EXPECT_THAT(Click({0, 150}), ElementsAre("Row1"));

    Input::SendWheel(-20);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(content.localPosition.y, 600);
    // Row4's centre is 450 below the content's top; less half the view's height, 200, that gives
    // 250.
    view.CentreOn(*content.Find("Row4"));
    EXPECT_FLOAT_EQ(content.localPosition.y, 250);

    view.vertical = false;
    Drag({0, -50}, {0, 50});
    EXPECT_FLOAT_EQ(content.localPosition.y, 250);
    // The lower limit is enforced even with vertical scrolling switched off.
    content.localPosition.y = -300;
    RunFrames();
    EXPECT_FLOAT_EQ(content.localPosition.y, 0);
}

TEST_F(CanvasTest, ALayoutFollowsItsChildrenButLeavesAMovedOneAlone) {
    GameObject& grid = AddBox(root, "Grid", {.size = {400, 0}});
    grid.Add<GridLayoutGroup>(2, LayoutOptions{.spacing = 10, .padding = Insets::All(5), .fitHeight = true});
    GameObject& first = AddBox(grid, "First", {});
    AddBox(grid, "Second", {.anchor = Anchor::kTopLeft, .pivot = Anchor::kRight});
    GameObject& third = AddBox(grid, "Third", {});
    RunFrames();
    // Two rows of 100, a spacing of 10 and a padding of 5 on both sides add up to 220. The width
    // stays 400, as only the height is fitted.
    EXPECT_EQ(grid.Get<RectTransform>().Size(), Vec2(400, 220));
    // Two columns with their gap are 210 wide and centred, so the first cell's centre is at -105 +
    // 50 = -55. Third is alone in its row and therefore sits at x = 0.
    EXPECT_EQ(first.Position(), Vec2(-55, 55));
    EXPECT_EQ(third.Position(), Vec2(0, -55));

    // Moving a child by hand does not set off a new layout; a change in which children are active
    // does, and it replaces the 77.
    third.localPosition.x = 77;
    RunFrames();
    EXPECT_EQ(third.localPosition.x, 77);
    first.SetActive(false);
    RunFrames();
    EXPECT_EQ(third.Position(), Vec2(55, 0));
}

TEST_F(CanvasTest, OnlyASliderWithAHandleCanBeDragged) {
    GameObject& bar = AddBox(root, "Bar", {.size = {400, 40}});
    Slider& slider = bar.Add<Slider>();
    slider.fill = AddStretched(bar, "Fill").Get<RectTransform>();
    Drag({0, 0}, {100, 0});
    EXPECT_EQ(slider.Value(), 0);

    slider.handle = AddBox(bar, "Handle", {.size = {40, 40}}).Get<RectTransform>();
    // The pointer ends far above the bar, and its x still counts: 100 is three quarters of the way
    // from -200 to 200, so the fill is 0.75 * 400 = 300 wide.
    Drag({0, 0}, {100, 300});
    EXPECT_EQ(slider.fill->Size().x, 300);
    EXPECT_EQ(slider.handle->GetObject().Position().x, 100);
}

// The canvas with order 5 is created before the buttons and still comes last. Objects that are off
// screen, inactive, scaled to zero or inside a group with alpha 0 are left out.
TEST_F(CanvasTest, TheQueryListsWhatCanBeSeenInDrawOrder) {
    AddLabel(AddCanvas(5), "Top", {.position = {10, 20}}, "<b>Hi</b>");
    AddButton(root, "HalfOff", {.position = {360, 0}});
    AddButton(root, "OffScreen", {.position = {500, 0}});
    AddButton(root, "Inactive").GetObject().SetActive(false);
    AddButton(root, "Shrunk").GetObject().localScale = {0, 0};
    GameObject& faded = AddBox(root, "Faded", {});
    faded.Add<CanvasGroup>().alpha = 0;
    AddButton(faded, "InFaded");

    const std::vector<VisibleItem> items = CanvasQuery::Visible();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].name, "HalfOff");
    EXPECT_TRUE(items[1].isButton);
    // The centre is that of the visible part: x from 310 to 360 has its middle at 335, which is
    // 695 in screen units.
    EXPECT_EQ(items[1].centre, Vec2(695, 640));
    // The markup is stripped from the reported text.
    EXPECT_EQ(items[3].text, "Hi");
    EXPECT_EQ(items[3].centre, Vec2(370, 660));
}

TEST_F(CanvasTest, DrawsGroupsClipsCornersAndFills) {
    AddStretched(root, "Back").Add<Image>(Colors::kBlack);
    GameObject& outer = AddBox(root, "Outer", {.position = {0, 400}});
    outer.Add<CanvasGroup>().alpha = 0.5f;
    outer.Add<RectMask>();
    AddImage(outer, "Inner", {.size = {300, 300}}, kRed).GetObject().Add<CanvasGroup>().alpha = 0.5f;
    AddImage(root, "Rounded", {.size = {200, 200}}, kRed, 60);
    AddImage(root, "Timer", {{0, -400}, {200, 200}}, kRed, 100).fillAmount = 0.25f;

    const ImageData picture = Display::Capture();
    // Alphas of nested groups multiply: 255 * 0.5 * 0.5 is about 64.
    EXPECT_NEAR(PixelAt(picture, {0, 400}).r, 64, 2);
    // The rounded corner's arc has its centre at {40, 40} and a radius of 60. {75, 75} is about 49
    // away from it and red, while {95, 95} is about 78 away and black.
    for (const Vec2& red : {Vec2{0, 95}, {75, 75}, {40, -360}}) EXPECT_EQ(PixelAt(picture, red).r, 255);
    // {70, 400} belongs to Inner but lies outside Outer's mask, which ends at x = 50. The points
    // around {0, -400} show that a fill of 0.25 leaves just the upper right quarter of the disc.
    for (const Vec2& black : {Vec2{70, 400}, {95, 95}, {-40, -360}, {40, -440}, {90, -310}}) {
        EXPECT_EQ(PixelAt(picture, black).r, 0);
    }
}

TEST_F(CanvasTest, ARendererOnACanvasIsDrawnInSiblingOrder) {
    AddStretched(root, "Back").Add<Image>(Colors::kBlack);
    GameObject& quad = AddBox(root, "Quad", {.position = {100, 200}});
    quad.localScale = {50, 50};
    quad.Add<QuadRenderer>();
    quad.Add<RendererOnCanvas>();
    AddImage(root, "Cover", {{120, 200}, {20, 20}}, kRed);

    const ImageData picture = Display::Capture();
    // Green tells the layers apart: black and red have none, so 255 can only be the quad above
    // Back, and 0 at x = 120 is Cover drawn after the quad.
    EXPECT_EQ(PixelAt(picture, {90, 200}).g, 255);
    EXPECT_EQ(PixelAt(picture, {120, 200}).g, 0);
}

// The letter is a single upright bar, so points along x = 0 pass from the red face through the
// green outline, 20 wide, into the black background. The shadow is the same shape moved 100 to the
// right.
TEST_F(CanvasTest, DrawsTextOverItsOutlineAndShadow) {
    AddStretched(root, "Back").Add<Image>(Colors::kBlack);
    AddLabel(root, "Text", {.size = {400, 400}}, "<color=red>I</color>",
             {.fontSize = 300,
              .bold = true,
              .outlineWidth = 20,
              .outlineColor = Color::Hex(0x00FF00),
              .shadowOffset = {100, 0},
              .shadowColor = Color::Hex(0x0000FF)});

    const ImageData picture = Display::Capture();
    EXPECT_EQ(PixelAt(picture, {0, 95}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(picture, {0, -95}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(picture, {0, 115}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(picture, {100, 0}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(picture, {0, 135}), (Pixel{0, 0, 0, 255}));
}

/// The rows of a picture that have ink, in runs, each cropped to the columns that have ink. Reads red.
std::vector<std::vector<std::vector<int>>> InkedRuns(const ImageData& picture) {
    const auto inkAt = [&](int x, int y) { return int{picture.At(x, y).r}; };
    const auto rowHasInk = [&](int y) {
        for (int x = 0; x < picture.width; ++x) {
            if (inkAt(x, y) > 0) return true;
        }
        return false;
    };
    std::vector<std::vector<std::vector<int>>> runs;
    for (int y = 0; y < picture.height; ++y) {
        if (!rowHasInk(y)) continue;
        int end = y;
        while (end < picture.height && rowHasInk(end)) ++end;
        // Starts as an empty range, so the first inked pixel sets both ends. The right end is
        // exclusive.
        int left = picture.width;
        int right = 0;
        for (int row = y; row < end; ++row) {
            for (int x = 0; x < picture.width; ++x) {
                if (inkAt(x, row) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        auto& run = runs.emplace_back();
        for (int row = y; row < end; ++row) {
            auto& line = run.emplace_back();
            for (int x = left; x < right; ++x) line.push_back(inkAt(x, row));
        }
        // The loop's own increment then skips row end, which is known to have no ink or lies past
        // the last row.
        y = end;
    }
    return runs;
}

// Five copies of one number are drawn at different fractions of a pixel, for instance at x =
// 4.625, 4.825 and 5.025 for size 12.5, and must match pixel for pixel. White text on black makes
// the red channel a measure of coverage.
TEST_F(CanvasTest, ANumberLooksTheSameWhereverItStandsAtAnySize) {
    AddStretched(root, "Back").Add<Image>(Colors::kBlack);
    constexpr float kPhases[] = {0, 0.2f, 0.4f, 0.6f, 0.8f};
    for (const float fontSize : {9.0f, 12.5f, 15.68f, 22.0f, 31.36f, 47.0f}) {
        for (const float scale : {0.5f, 0.8f, 1.0f, 1.3f}) {
            std::vector<Label*> labels;
            for (int row = 0; row < std::ssize(kPhases); ++row) {
                // Rows 240 apart keep the copies from touching, so each one becomes a run of its
                // own.
                const Box box{.position = {kPhases[row] + 0.37f * fontSize, 480.0f - 240.0f * row},
                              .size = {300, 100}};
                labels.push_back(&AddLabel(root, "Count", box, "1144",
                                           {.fontSize = fontSize, .color = Colors::kWhite, .bold = true}));
                labels.back()->GetObject().localScale = Vec2(scale);
            }
            RunFrames();
            const auto runs = InkedRuns(Display::Capture());
            // Fewer or more runs than labels would pair the wrong phases below.
            ASSERT_EQ(runs.size(), std::size(kPhases)) << fontSize << " at " << scale;
            for (std::size_t row = 1; row < runs.size(); ++row) {
                EXPECT_TRUE(runs[row] == runs.front())
                    << "size " << fontSize << " at scale " << scale << ", moved by " << kPhases[row];
            }
            // The next round counts runs again, so old labels must not stay in the picture.
            for (Label* label : labels) label->GetObject().Destroy();
        }
    }
}

}  // namespace
