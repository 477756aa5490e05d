/*
 * Draws small scenes and checks the pixels that come out. Scene tests place sprites, quads or
 * canvas images, usually take a picture with Capture and sample it at world positions with At; the
 * others drive a MemoryDevice, the texture atlas or the letterbox arithmetic directly. The tests
 * with bars paint the same content twice, first for the picture and then for the bars, and call
 * CanvasSystem::Arrange before the canvas is drawn. Expected numbers there follow from a screen of
 * 720 by 1280 units.
 */
#include <algorithm>
#include <fstream>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/core/log.h"
#include "engine/picture_test.h"
#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/memory_device.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

using RenderTest = PictureTest;

// Red is the oldest block yet covers blue at 0.25, because its order 2 beats 1. Blue and the
// tinted block share order 1, so at 0.75 the younger one lies on top. Overlaps and a tint must
// still fit into a single draw call.
TEST_F(RenderTest, DrawsBySortingOrderThenAgeInOneCall) {
    Show(Block("ff0000"), {0, 0}, 2);
    Show(Block("0000ff"), {0.5f, 0}, 1);
    SpriteRenderer& tinted = Show(Block("ffffff"), {1, 0}, 1);
    tinted.color = {0, 1, 0};
    Capture();
    EXPECT_EQ(At({0.25f, 0}), kRed);
    EXPECT_EQ(At({0.75f, 0}), kGreen);
    EXPECT_EQ(Display::DrawCalls(), 1);

    // Blue showing at the same spot confirms that it reaches that far and that green had covered
    // it.
    tinted.SetEnabled(false);
    Capture();
    EXPECT_EQ(At({0.75f, 0}), kBlue);
}

TEST_F(RenderTest, PlacesMirrorsRecoloursAndScrollsSprites) {
    Show(Flag(), {0, 0});
    Show(Flag(), {2, 0}).flipX = true;
    // Degrees turn counterclockwise: the sample at 3.75, -0.25 lies -0.25, -0.25 from the centre,
    // which turns back to -0.25, 0.25 on the upright flag, its red side.
    Show(Flag(), {4, 0}).GetObject().localRotation = 90;
    // With the pivot at 0, 0 the lower left corner sits on the position, so the flag spans 0 to 2
    // across and 2 to 6 up. The sample at -0.1, 2.1 is therefore background.
    Show(Flag().WithSize({2, 4}).WithPivot({0, 0}), {0, 2});
    // Both pairs apply to the colours of the drawing, not one after the other: red becomes blue
    // and is not carried on to green by the second pair.
    Show(Flag().WithPalette({{0xff0000, 0x0000ff}, {0x0000ff, 0x00ff00}}), {-2, 0});
    // The offset wraps, so 1.25 acts like 0.25. At -4.1 the sprite is read at 0.4 + 0.25 = 0.65,
    // in the blue half; at -3.6 it is read at 0.9 + 0.25 = 1.15, which wraps to 0.15 and is red
    // again.
    Show(Flag(), {-4, 0}).GetMaterial().offsets[Material::kMainTexture] = {1.25f, 0};
    Capture();

    const std::pair<Vec2, Pixel> expected[] = {
        {{-0.25f, 0.25f}, kRed},   {{0.25f, 0.25f}, kBlue}, {{2.25f, 0.25f}, kRed},  {{3.75f, -0.25f}, kRed},
        {{0.1f, 5.9f}, kRed},      {{1.9f, 2.1f}, kBlue},   {{-0.1f, 2.1f}, kBlack}, {{-2.25f, 0.25f}, kBlue},
        {{-1.75f, 0.25f}, kGreen}, {{-4.4f, 0.25f}, kRed},  {{-4.1f, 0.25f}, kBlue}, {{-3.6f, 0.25f}, kRed},
    };
    for (const auto& [world, pixel] : expected) EXPECT_EQ(At(world), pixel) << world.x << ", " << world.y;
}

TEST_F(RenderTest, NineSliceBordersKeepTheirSize) {
    const Sprite frame = Drawing("frame",
                                 "<rect width='128' height='128' fill='#f00'/>"
                                 "<rect x='32' y='32' width='64' height='64' fill='#00f'/>");
    // A plain stretch would widen the 32 of 128 pixels to a quarter of 8 by 4, a border 2 wide and
    // 1 high, and the sample at 3.6, 1.6 would turn red.
    Show(frame.WithBorders(Borders::All(32)).WithSize({8, 4}), {0, 0});
    Capture();
    EXPECT_EQ(At({3.9f, 0}), kRed);
    EXPECT_EQ(At({3.6f, 1.6f}), kBlue);
}

TEST_F(RenderTest, SoftEdgesHaveNoDarkFringeAndEnlargedOnesStaySharp) {
    camera.background = Colors::kWhite;
    // White on white leaves nothing to see unless the half-covered edge pixels mix in black from
    // the transparent surroundings. The odd position and angle make the edge cut through pixels at
    // many different coverages.
    Show(Drawing("disc", "<circle cx='64' cy='64' r='50' fill='#fff'/>"), {0.13f, 8})
        .GetObject()
        .localRotation = 17;
    Capture();
    EXPECT_EQ(std::ranges::count(picture.pixels, kWhite), std::ssize(picture.pixels));

    GameObject& flag = Show(Flag(), {0, 0}).GetObject();
    Capture();
    // The flag has already been drawn at its small size. Stretching that picture tenfold would
    // smear the seam, whereas samples only 0.03 from it have to show full colours.
    flag.localScale = {10, 10};
    Capture();
    EXPECT_EQ(At({-0.03f, 2}), kRed);
    EXPECT_EQ(At({0.03f, 2}), kBlue);
}

TEST_F(RenderTest, ATranslucentGradientCoversEachPixelOnce) {
    auto& quad = Scene::Create("Quad").Add<QuadRenderer>();
    quad.size = {20, 20};
    quad.bottomColor = {1, 0, 0};
    quad.topColor = {0, 0, 1};
    quad.GetMaterial().floats[Material::kFinalAlpha] = 0.5f;
    Capture();
    EXPECT_GT(At({0, -9}).r, 115);
    EXPECT_GT(At({0, 9}).b, 115);
    // Red and blue always add up to full strength, so half opacity over black gives about 128
    // everywhere. A pixel covered twice, say where two triangles meet, would reach about 191, and
    // one left out would stay 0.
    EXPECT_TRUE(std::ranges::all_of(picture.pixels,
                                    [](Pixel pixel) { return std::abs(pixel.r + pixel.b - 128) <= 2; }));
}

TEST_F(RenderTest, AnUnusableDrawingIsReportedOnceAndSkipped) {
    std::vector<std::string> messages;
    // The listener writes to a local vector, so it has to be unsubscribed before this test
    // returns.
    Log::OnMessage().Subscribe(*this,
                               [&](Log::Level, const std::string& message) { messages.push_back(message); });
    WriteResource("broken.svg", "<svg viewBox='0 0 0");
    EXPECT_FALSE(Sprite("broken").Exists());
    EXPECT_TRUE(Flag().Exists());

    Show(Sprite("broken"), {0, 0});
    Show(Sprite("absent"), {0, 0});
    // Order -1 puts the red block behind the two unusable sprites, so it is visible only if they
    // draw nothing in its place.
    Show(Block("ff0000"), {0, 0}, -1);
    Capture();
    // The second frame asks for both sprites again and must not add a second message for either.
    Capture();
    Log::OnMessage().Unsubscribe(*this);
    EXPECT_EQ(At({0, 0}), kRed);
    EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("broken"), testing::HasSubstr("absent")));
}

TEST_F(RenderTest, StationarySpritesAreFoundWhereverTheViewIsUntilDestroyed) {
    const Sprite dot = Block("ff0000");
    std::vector<SpriteRenderer*> row;
    // One hundred dots stand at every whole x from -50 to 49, so row[i] has x = i - 50.
    for (int x = -50; x < 50; ++x) row.emplace_back(&Show(dot, Vec2(x, -30)))->stationary = true;
    const auto countAround = [](float x, float size) {
        return RenderList::InView(Rect::Around({x, -30}, Vec2(size))).size();
    };
    // A view 4 wide around 0 spans -2 to 2 and touches the dots at -2, -1, 0, 1 and 2. The other
    // places check the same count far from the origin and on its negative side.
    for (const float x : {-40.0f, -8.0f, 0.0f, 39.0f}) EXPECT_EQ(countAround(x, 4), 5u) << x;
    EXPECT_EQ(countAround(0, 1e6f), 100u);

    // Switching the dot at x = 0 off and on must leave it listed exactly once, neither lost nor
    // doubled.
    row[50]->SetEnabled(false);
    row[50]->SetEnabled(true);
    // This removes x = -50 to -1. Destruction waits for the end of the frame, hence the frame run
    // before counting; of the five dots around 0, those at 0, 1 and 2 remain.
    for (int i = 0; i < 50; ++i) row[i]->GetObject().Destroy();
    RunFrames(1);
    EXPECT_EQ(countAround(0, 4), 3u);
}

TEST_F(RenderTest, ScreenshotsArePngFilesAndFailLoudly) {
    Display::SaveScreenshot(folder.Path() / "shot.png");
    std::string signature;
    // Reading with >> stops at whitespace, and the byte after these four in a PNG signature is a
    // carriage return.
    std::ifstream(folder.Path() / "shot.png") >> signature;
    EXPECT_EQ(signature, "\x89PNG");
    EXPECT_THROW(Display::SaveScreenshot(folder.Path() / "absent" / "shot.png"), std::runtime_error);
}

TEST(SpriteBatchTest, ClipsNestAndEnd) {
    // One pixel stands for 10 by 10 units, so the device is 72 by 128 pixels.
    MemoryDevice device(Cell(Screen::kSize) / 10);
    SpriteBatch batch(device);
    batch.Begin();
    batch.PushClip({{0, 0}, {300, 200}});
    // The inner clip can only narrow the outer one: together they leave 100 to 300 across and 100
    // to 200 up, which is 20 by 10 pixels.
    batch.PushClip({{100, 100}, {700, 700}});
    batch.FillRect(Screen::kRect, {}, {1, 0, 0});
    batch.PopClip();
    batch.PopClip();
    // This lies outside both clips, so it appears in full only when both have ended.
    batch.FillRect({{600, 0}, {700, 100}}, {}, {0, 1, 0});
    batch.End();

    const ImageData picture = device.ReadPicture();
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{255, 0, 0, 255}), 20 * 10);
    // Rows count from the top while units count from the bottom: row 117 of 128 covers units 100
    // to 110, the lowest row of the clipped area.
    EXPECT_EQ(picture.At(10, 117).r, 255);
    EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{0, 255, 0, 255}), 10 * 10);
}

TEST(TextureAtlasTest, MakesRoomWithoutGrowingAndKeepsWhatEveryFrameNeeds) {
    MemoryDevice device(Screen::kSize);
    int flushes = 0;
    // The callback only counts here. Room that can be made from pictures of earlier frames must
    // not cause a call; running out within one frame must.
    TextureAtlas atlas(device, [&flushes] { ++flushes; });
    const AtlasRegion needed = atlas.White();
    const std::int64_t page = atlas.AllocatedPixels();
    const AtlasRegion small = atlas.Add(ImageData(400, 400));
    const AtlasRegion large = atlas.Add(ImageData(1100, 500));
    for (int frame = 0; frame < 40; ++frame) {
        atlas.BeginFrame();
        // Pictures that earlier frames added have to give way, since 40 frames of additions may
        // take no more than half a page beyond the first one.
        ASSERT_LE(atlas.AllocatedPixels(), page * 3 / 2);
        ASSERT_TRUE(atlas.Holds(needed));
        EXPECT_EQ(atlas.Add(ImageData(400, 400)).texture, needed.texture);
        if (frame % 8 == 0) atlas.Add(ImageData(1100, 500));
    }
    EXPECT_FALSE(atlas.Holds(small));
    EXPECT_FALSE(atlas.Holds(large));
    EXPECT_EQ(flushes, 0);

    // More than a page in one frame.
    for (int i = 0; i < 30; ++i) atlas.Add(ImageData(400, 400));
    EXPECT_GT(flushes, 0);
}

TEST(LetterboxTest, BarsFillWhatThePictureLeaves) {
    struct Case {
        Cell window;
        PixelRect picture;
        std::size_t bars;
    };
    // At 1280 by 720 the picture is 720 * 720 / 1280 = 405 wide, and the 875 left over split into
    // 437 and 438. At 1920 by 1080 the width of 607.5 becomes 608. At 361 by 640 a single spare
    // pixel column makes no bar.
    for (const Case& window :
         {Case{{1280, 720}, {{437, 0}, {842, 720}}, 2}, Case{{720, 1280}, {{0, 0}, {720, 1280}}, 0},
          Case{{361, 640}, {{0, 0}, {360, 640}}, 0}, Case{{720, 1400}, {{0, 60}, {720, 1340}}, 2},
          Case{{1920, 1080}, {{656, 0}, {1264, 1080}}, 2}}) {
        SCOPED_TRACE(testing::PrintToString(window.window));
        const Letterbox box = FitLetterbox(window.window, Screen::kSize);
        EXPECT_EQ(box.window, window.window);
        EXPECT_EQ(box.picture, window.picture);
        ASSERT_EQ(box.bars.size(), window.bars);
        if (box.bars.empty()) continue;

        const PixelRect& leading = box.bars[0];
        const PixelRect& trailing = box.bars[1];
        // Axis 0 means bars at the left and right, axis 1 bars below and above. A window wider
        // than the picture's far edge has a bar at the side.
        const int axis = window.window.x > window.picture.max.x ? 0 : 1;
        // Together with the picture, the bars cover the window once.
        EXPECT_EQ(leading.min, Cell(0, 0));
        EXPECT_EQ(leading.max[axis], box.picture.min[axis]);
        EXPECT_EQ(trailing.min[axis], box.picture.max[axis]);
        EXPECT_EQ(trailing.max, window.window);
        EXPECT_EQ(leading.max[1 - axis], window.window[1 - axis]);
        EXPECT_EQ(trailing.min[1 - axis], 0);
    }
}

TEST(LetterboxTest, WhatReachesTheScreensEdgeGoesOnIntoTheBars) {
    constexpr Rect kWindow{{-300, 0}, {1020, 1280}};
    struct Case {
        Rect rect;
        Rect widened;
    };
    // The window adds 300 units on either side and none above or below. An edge at or beyond the
    // screen's moves out by that much, so -60 becomes -360; 0.004 still counts as touching the
    // edge, 0.5 does not.
    for (const Case& one : {
             Case{Screen::kRect, kWindow},
             Case{{{100, 100}, {600, 300}}, {{100, 100}, {600, 300}}},
             // A board whose corners lie beyond the screen keeps them beyond the window.
             Case{{{-60, 1100}, {780, 1340}}, {{-360, 1100}, {1080, 1340}}},
             Case{{{0.004f, 0}, {360, 50}}, {{-299.996f, 0}, {360, 50}}},
             Case{{{0.5f, 0}, {360, 50}}, {{0.5f, 0}, {360, 50}}},
         }) {
        SCOPED_TRACE(testing::PrintToString(one.rect.min));
        const Rect widened = Screen::Widened(one.rect, kWindow);
        EXPECT_NEAR(widened.min.x, one.widened.min.x, 1e-3f);
        EXPECT_NEAR(widened.max.x, one.widened.max.x, 1e-3f);
        EXPECT_EQ(widened.min.y, one.widened.min.y);
        EXPECT_EQ(widened.max.y, one.widened.max.y);
        // Without bars nothing moves.
        EXPECT_EQ(Screen::Widened(one.rect, Screen::kRect), one.rect);
    }
}

TEST_F(RenderTest, BarsShowTheBackdropAndTheShadeOverItAndLeaveThePictureAsItIs) {
    // Half-opaque blue over the red sky: 127 of red remains and 128 of blue is added.
    constexpr Pixel kShadedSky{127, 0, 128, 255};
    const Rect view = camera.View();
    auto& sky = Scene::Create("Sky").Add<QuadRenderer>();
    sky.size = view.Size();
    sky.bottomColor = sky.topColor = {1, 0, 0};
    sky.backdrop = true;
    // As wide as the picture, but no backdrop.
    auto& wall = Scene::Create("Wall").Add<QuadRenderer>();
    wall.size = {view.Size().x, 2};
    wall.bottomColor = wall.topColor = {0, 1, 0};
    wall.sortingOrder = 1;

    GameObject& canvas = Scene::Create("Canvas").Add<Canvas>(0).GetObject();
    // The mask reaches the screen's edges, so its clip goes on into the bars.
    GameObject& mask = AddStretched(canvas, "Mask");
    mask.Add<RectMask>();
    AddStretched(mask, "Shade").Add<Image>(Color{0, 0, 1, 0.5f}).fillsBars = true;
    // As wide as the screen, but drawn in the picture alone.
    AddImage(canvas, "Board", {.position = {0, 300}, .size = {720, 100}}, Colors::kWhite);

    const auto draw = [](MemoryDevice& device) {
        SpriteBatch batch(device);
        const auto paint = [&batch] {
            RenderList::DrawWorld(batch);
            CanvasSystem::Draw(batch, 0, 0);
            batch.End();
        };
        batch.Begin();
        paint();
        // The bars are a second pass over the same content, begun only after the first has ended.
        // A device without bars is painted once.
        if (batch.BeginBars()) paint();
    };
    // The picture is 128 * 720 / 1280 = 72 wide, leaving 92 pixels on either side.
    const Letterbox frame = FitLetterbox({256, 128}, Screen::kSize);
    ASSERT_EQ(frame.picture, (PixelRect{{92, 0}, {164, 128}}));
    MemoryDevice wide(frame);
    MemoryDevice portrait(frame.picture.max - frame.picture.min);
    CanvasSystem::Arrange();
    draw(wide);
    draw(portrait);

    // The pass for the bars must not touch the picture, so it has to equal one drawn on a device
    // that has no bars.
    EXPECT_EQ(wide.ReadPicture().pixels, portrait.ReadPicture().pixels);
    const ImageData window = wide.ReadWindow();
    const ImageData& picture = portrait.ReadPicture();
    for (int y = 0; y < 128; y += 8) {
        SCOPED_TRACE(y);
        // Columns 91 and 164 are the bar pixels right next to the picture. The rows include 32 and
        // 64, where the board and the wall would show if they ran on into the bars.
        for (const int x : {0, 50, 91, 164, 200, 255}) EXPECT_EQ(window.At(x, y), kShadedSky) << x;
        EXPECT_EQ(window.At(100, y), picture.At(8, y));
    }
    // The wall and the board, under the shade and over it.
    EXPECT_EQ(picture.At(8, 64), (Pixel{0, 127, 128, 255}));
    EXPECT_EQ(picture.At(8, 32), kWhite);
}

// Each bar takes the colour of the shade's end that touches it: red from the top of the upper
// shade, yellow from the bottom of the lower one.
TEST_F(RenderTest, AShadeGoesOnIntoTheBarsAboveAndBelowInTheColoursOfItsEnds) {
    constexpr Pixel kYellow{255, 255, 0, 255};
    GameObject& canvas = Scene::Create("Canvas").Add<Canvas>(0).GetObject();
    Image& top = AddImage(canvas, "Top", {.size = {720, 400}, .anchor = Anchor::kTop, .pivot = Anchor::kTop},
                          Color{1, 0, 0});
    top.bottomColor = Color{0, 0, 1};
    Image& bottom =
        AddImage(canvas, "Bottom", {.size = {720, 400}, .anchor = Anchor::kBottom, .pivot = Anchor::kBottom},
                 Color{0, 1, 0});
    bottom.bottomColor = Color{1, 1, 0};
    for (Image* shade : {&top, &bottom}) shade->fillsBars = true;

    const Letterbox frame = FitLetterbox({72, 256}, Screen::kSize);
    ASSERT_EQ(frame.picture, (PixelRect{{0, 64}, {72, 192}}));
    MemoryDevice tall(frame);
    SpriteBatch batch(tall);
    CanvasSystem::Arrange();
    batch.Begin();
    CanvasSystem::Draw(batch, 0, 0);
    batch.End();
    ASSERT_TRUE(batch.BeginBars());
    CanvasSystem::Draw(batch, 0, 0);
    batch.End();

    const ImageData window = tall.ReadWindow();
    for (const int x : {0, 35, 71}) {
        SCOPED_TRACE(x);
        for (int y = 0; y < 64; ++y) EXPECT_EQ(window.At(x, y), kRed) << y;
        for (int y = 192; y < 256; ++y) EXPECT_EQ(window.At(x, y), kYellow) << y;
        // Where the bars meet the picture, the colours go on.
        EXPECT_GE(window.At(x, 64).r, 250);
        EXPECT_GE(window.At(x, 191).r, 250);
    }
}
