/*
 * Tests the parts the developer panel is built from: segment layout, list selection, typed input
 * fields, resizable groups and scrolling pages. A component in the scene draws one root segment,
 * tests append children to it, and frames have to run before those can be clicked. Layout is
 * compared as exact rectangles, while input fields are judged by the values they report and by the
 * colour on screen.
 */
#include <any>
#include <cstdint>
#include <vector>

#include "config/exception_with_data.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "panel_actions.h"
#include "ui/devpanel/group_segment.h"
#include "ui/devpanel/page_segment.h"
#include "ui/devpanel/ui_segment_extensions.h"

using Actions::Click;
using testing::ElementsAre;
using namespace UISegmentExtensions;

namespace {

// Hosts the root segment. Of its 720 by 100 area, the frame padding of 10 leaves 700 by 80 for
// children, with 5 between neighbours.
struct Tree final : Component {
    UISegment root{{.itemPadding = 5,
                    .framePadding = AdminUIStyle::Padding(10),
                    .outerRect = GuiRect{0, 0, 720, 100},
                    .isRoot = true}};
    void OnGui() override { root.Draw(); }
};

class LayoutKitTest : public EngineTest {
protected:
    /// Shows one editor, and gathers what it reports.
    template <class T>
    void Edit(T initial) {
        // The previous editor has to go first, because each one is labelled "n" and lookups by
        // that label must find only the new one.
        root.ClearChildren();
        reported.clear();
        AppendInput(root, InputType::Of<T>(), "n", initial,
                    [this](const std::any& value) { reported.push_back(value); });
        RunFrames(2);
    }

    template <class T>
    std::vector<T> Reported() const {
        std::vector<T> values;
        values.reserve(reported.size());
        // The cast throws if an editor reported another type than the one it was made for, so the
        // type is checked along with the value.
        for (const std::any& value : reported) values.push_back(std::any_cast<T>(value));
        return values;
    }

    // Samples one pixel near the right end of the editor's row, and only pure opaque red counts as
    // the error colour.
    static bool FieldIsRed() { return Display::Capture().At(700, 20) == Pixel{255, 0, 0, 255}; }

    UISegment& root = Scene::Create("Tree").Add<Tree>().root;
    std::vector<std::any> reported;
};

TEST_F(LayoutKitTest, ActiveSiblingsShareTheLengthByTheirUnits) {
    bool shown = true;
    UISegment& first = root.AppendChild(UISegment::Create({.activePredicate = [&] { return shown; }}));
    UISegment& row = root.AppendChild(UISegment::Create({.innerAxis = Axis::Horizontal}));
    // The height of 80 less one gap of 5 leaves 75, so each of two equal children gets 37.5, and
    // the second starts at 10 + 37.5 + 5 = 52.5.
    EXPECT_EQ(first.GetRect(), (GuiRect{10, 10, 700, 37.5f}));
    EXPECT_EQ(row.GetRect(), (GuiRect{10, 52.5f, 700, 37.5f}));
    // The predicate is asked again without a frame in between, and an inactive child gives up its
    // gap as well as its share.
    shown = false;
    EXPECT_EQ(row.GetRect(), (GuiRect{10, 10, 700, 80}));

    UISegment& right = row.AppendChild(UISegment::Create({.units = 2}));
    right.InsertBeforeThisSegment(UISegment::Create());
    // Inside the row's own padding the width is 680, less a gap of 5. Split 1 to 2, that gives 225
    // and 450, so this child starts at 20 + 225 + 5 = 250.
    EXPECT_EQ(right.GetRect(), (GuiRect{250, 20, 450, 60}));
}

TEST_F(LayoutKitTest, ConstructRunsOncePerChangeOfStateAndInvalidation) {
    std::vector<bool> calls;
    UISegment& child = root.AppendChild(UISegment::Create(
        {.construct = [&](UISegment&, bool isActive, const GuiRect&) { calls.push_back(isActive); }}));
    RunFrames(3);
    child.Invalidate();
    RunFrames(3);
    root.ClearChildren();
    // One call for the first appearance, one after Invalidate, and one with false on removal. The
    // other frames add none.
    EXPECT_THAT(calls, ElementsAre(true, true, false));
}

TEST_F(LayoutKitTest, AListStepsOnlyWithinItsItems) {
    std::vector<std::string> picks;
    AppendListSelect(root, "", {"a", "b"}, "gone",
                     [&](const std::string& item, int) { picks.push_back(item); });
    RunFrames(2);
    // "gone" is not in the list, so nothing is selected at first. The clicks then do nothing, pick
    // a, do nothing, pick b, do nothing and pick a.
    for (const char* arrow : {"<", ">", "<", ">", ">", "<"}) Click(arrow);
    EXPECT_THAT(picks, ElementsAre("a", "b", "a"));
}

TEST_F(LayoutKitTest, NumberFieldsReportOnlyValuesOfTheirType) {
    Edit(7);
    TypeInto("n", "1a2");
    EXPECT_EQ(CanvasQuery::Find("n")->text, "12");
    // One more than the largest int, a sign without digits, two decimal points, and a minus in the
    // middle.
    for (const char* invalid : {"2147483648", "-", "1.2.3", "1-1"}) {
        TypeInto("n", invalid);
        EXPECT_TRUE(FieldIsRed()) << invalid;
    }
    for (const char* valid : {"12", "-3.9", "-.5"}) TypeInto("n", valid);
    EXPECT_FALSE(FieldIsRed());
    // Fractions are cut towards zero, so -3.9 gives -3 and -.5 gives 0. The 12 was entered twice,
    // first as "1a2", but a value that has not changed is not reported again.
    EXPECT_THAT(Reported<int>(), ElementsAre(12, -3, 0));

    Edit(int64_t{0});
    for (const char* text : {"9223372036854775807", "9223372036854775808"}) TypeInto("n", text);
    EXPECT_THAT(Reported<int64_t>(), ElementsAre(INT64_MAX));

    Edit(0.0f);
    // Forty nines exceed the largest float, about 3.4e38, so only 0.25 is reported, which a float
    // holds exactly.
    for (const std::string& text : {std::string(40, '9'), std::string("0.25")}) TypeInto("n", text);
    EXPECT_THAT(Reported<float>(), ElementsAre(0.25f));
}

TEST_F(LayoutKitTest, ADateFieldIsRedUntilItsTextParses) {
    Edit(DateTime());
    TypeInto("n", "soon");
    EXPECT_TRUE(FieldIsRed());
    TypeInto("n", "2030-02-03 04:05:06");
    EXPECT_FALSE(FieldIsRed());
    EXPECT_THAT(Reported<DateTime>(), ElementsAre(*DateTime::Parse("2030-02-03 04:05:06")));
}

TEST_F(LayoutKitTest, AnInputNeedsAKnownTypeAndAValueOfIt) {
    EXPECT_THROW(Edit(Vec2{}), ExceptionWithData);
    // An int editor accepts neither a missing value nor a double, and the error comes on
    // appending, not at drawing. A string editor may start without a value.
    EXPECT_THROW(AppendInput(root, InputType::Of<int>(), "n", {}, {}), std::bad_any_cast);
    EXPECT_THROW(AppendInput(root, InputType::Of<int>(), "n", 1.0, {}), std::bad_any_cast);
    EXPECT_NO_THROW(AppendInput(root, InputType::Of<std::string>(), "n", {}, {}));
}

TEST_F(LayoutKitTest, AGroupsButtonsHalveAndDoubleItsShare) {
    const UISegment& group = root.AppendChild(std::make_shared<GroupSegment>("Group"));
    RunFrames(2);
    for (const char* button : {"-", "-", "+"}) Click(button);
    // The share goes from 1 to 0.5, 0.25 and back to 0.5. Powers of two are exact in a float, so
    // plain equality works.
    EXPECT_EQ(group.Units, 0.5f);
}

TEST_F(LayoutKitTest, ALongPageScrollsAndADragClicksNothing) {
    int clicks = 0;
    root.OuterRect = GuiRect{0, 0, 720, 1280};
    root.AppendChild(std::make_shared<PageSegment>("Page", 300, [&](UISegment& page) {
        for (int i = 0; i < 5; ++i) AppendButton(page, std::to_string(i), [&] { ++clicks; });
    }));
    RunFrames(2);
    EXPECT_FALSE(Shows("4"));
    // The swipe presses and releases over the buttons, yet it must only scroll.
    Actions::Swipe(Direction::kUp);
    EXPECT_TRUE(Shows("4"));
    EXPECT_EQ(clicks, 0);

    // The pointer is put in the middle of the page first, so that the wheel acts on it.
    Input::SendMouseMove({360, 640});
    Input::SendWheel(50);
    RunFrames(2);
    EXPECT_FALSE(Shows("4"));
    Click("0");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
