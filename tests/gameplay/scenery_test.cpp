/*
 * Plays one short level and checks what is shown around it: the camera's view, the decorations,
 * the green screen, the demo's maps and the number of draw calls. Settings go in through shared
 * objects such as V::State() and BackgroundPlacer::Instance(), and results are read back from the
 * camera, the scene or a captured picture. Several tests run some frames between a change and its
 * check.
 */
#include <algorithm>

#include "config/rc_base.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "foundation/edition/state.h"
#include "foundation/edition/v.h"
#include "gameplay/levels/demo/demo_manager.h"
#include "gameplay/themes/background_placer.h"
#include "support/level_test.h"

namespace {

class SceneryTest : public LevelTest {
protected:
    /// Floor from (0, 0) to (3, 0).
    SceneryTest() { Play("p,d,d,g", {{"privacy_system", false}}); }
};

}  // namespace

TEST_F(SceneryTest, APresetWidensTheViewUntilItsShapeFitsAndNoneRestoresIt) {
    const Vec2 start = Camera::Main()->View().Size();
    // Widths follow from the height, with the shapes upright: at a height of 20, _4_3 expects 15
    // and _5_4 expects 16. None comes last, after a preset that changed the width, so that it has
    // something to undo.
    const std::pair<CameraPreset, float> widths[] = {{CameraPreset::_4_3, start.y * 3 / 4},
                                                     {CameraPreset::_16_9, start.x},
                                                     {CameraPreset::_5_4, start.y * 4 / 5},
                                                     {CameraPreset::None, start.x}};
    for (const auto& [preset, width] : widths) {
        V::State().CameraPreset.SetValue(preset);
        RunFrames(2);
        EXPECT_NEAR(Camera::Main()->View().Size().x, width, 1e-3);
    }
}

TEST_F(SceneryTest, OneDecorationLandsOnEachSideOfTheLevel) {
    const auto& placed = TheGame().currLevelRootGO->Children();
    const std::size_t first = placed.size();
    BackgroundPlacer::Instance().CellPadding = 5;
    BackgroundPlacer::Instance().Place();
    // A wrong count must end the test here, since the loop below indexes up to first + 3.
    ASSERT_EQ(placed.size(), first + 4);

    // A padding of 5 takes the floor's x from 0..3 to -5 and 8, and its y from 0 to -5 and 5. The
    // order is the one in which the placer adds its children: below, above, left, right.
    const CellBounds sides[] = {
        {{-5, -5}, {8, -4}}, {{-5, 5}, {8, 6}}, {{-5, -5}, {-4, 5}}, {{8, -5}, {9, 5}}};
    for (std::size_t side = 0; side < 4; ++side) {
        // Rounding down suits negative places: -4.5 lies in cell -5, while cutting off the
        // fraction would give -4.
        EXPECT_TRUE(sides[side].Contains(glm::floor(placed[first + side]->Position()))) << side;
    }
}

TEST_F(SceneryTest, TheGreenScreenShowsTheStoredColour) {
    const auto magentaPixels = [] {
        // Only exact matches count, so a blended edge is not magenta.
        return std::ranges::count(Display::Capture().pixels, Pixel{255, 0, 255, 255});
    };
    V::State().GreenScreen.SetValue(GreenScreenType::Magenta);
    EXPECT_GT(magentaPixels(), 720 * 1280 / 2);
    V::State().GreenScreen.SetValue(GreenScreenType::None);
    EXPECT_EQ(magentaPixels(), 0);
}

TEST_F(SceneryTest, TheDemoCyclesItsMapsWithFreshCollectibles) {
    auto& demo = Scene::Create("Demo").Add<DemoManager>();
    EXPECT_THROW(demo.LoadNextLevel(), std::logic_error);
    demo.PlayStartPos = Scene::Create("Start");
    demo.PlayStartPos->localPosition = {1.5f, 0.5f};
    demo.CollectiblesPrefab = {"Collectibles", [](GameObject&) {}};
    demo.Levels = {{Scene::Create("First")}, {Scene::Create("Second")}};

    demo.LoadNextLevel();
    const Ref<GameObject> earlier = demo.CurrCollectibles;
    demo.LoadNextLevel();
    RunFrames(1);
    // Two calls on two maps end at the first again: from index 0 to 1, then round to 0.
    EXPECT_EQ(demo.CurrMap->name, "First");
    EXPECT_FALSE(demo.Levels[1].Map->ActiveSelf());
    EXPECT_TRUE(demo.CurrCollectibles && !earlier);
    EXPECT_EQ(Player().GetObject().Position(), demo.PlayStartPos->Position());
}

TEST_F(SceneryTest, EveryThemeIsDrawnInFewCalls) {
    for (const char* theme :
         {"candy", "morra1", "morra2", "morra3", "morra4", "cloud", "abstract", "monster", "nature"}) {
        RCBase::SetValue("theme", theme);
        RunSeconds(0.5f);
        Display::Capture();
        EXPECT_LE(Display::DrawCalls(), 20) << theme;
    }
}
