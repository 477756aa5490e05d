/*
 * Holds pictures that are drawn anew only where they changed against pictures drawn whole, and
 * expects the same pixels. The first tests work in memory: `KeptPicture` sends one list of quads
 * to a device that draws them all and to `PictureChanges`, whose areas and triangles decide what a
 * second device draws. The window tests go through SDL's offscreen windows, paint green behind the
 * device's back or read the buffer that was shown, and skip where no suitable window can be had.
 * The last test counts the triangles that `SpriteBatch` leaves to a device when opaque strips
 * cover the picture.
 */
#include <gtest/gtest.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/render/internal/memory_device.h"
#include "engine/render/internal/picture_changes.h"
#include "engine/render/internal/window_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

namespace {

constexpr Cell kSize{64, 48};
constexpr PixelRect kWhole{{0, 0}, kSize};

/// A quad of one texture; a frame draws a list of them.
struct Quad {
    // In `KeptPicture` 0 is the opaque red and 1 the translucent blue; the window tests put in the
    // handle that `CreateTexture` gave them.
    int texture;
    Vec2 corner;
    Vec2 size;
    Pixel tint{255, 255, 255, 255};
    PixelRect clip = kWhole;
};

/// Each corner samples the middle of the texture.
std::vector<DeviceVertex> Corners(const Quad& quad) {
    const Vec2 far = quad.corner + quad.size;
    const Vec2 middle{0.5f, 0.5f};
    // Goes round the quad from its lowest x and y. `kQuadIndices` relies on this order: it cuts
    // the quad along the line from corner 0 to corner 2, and another order would make the two
    // triangles overlap.
    return {{quad.corner, quad.tint, middle},
            {{far.x, quad.corner.y}, quad.tint, middle},
            {far, quad.tint, middle},
            {{quad.corner.x, far.y}, quad.tint, middle}};
}

// Two triangles for each quad, which is why `Draw` doubles the number of quads to conceal.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

/// Of one colour: the rasteriser in memory interpolates along each row from its ends, which a clip moves, so
/// only plain colours come out the same to the last bit however a triangle is clipped.
ImageData Texture(Pixel color) {
    return ImageData(4, 4, color);
}

/// Draws each frame whole into one picture, and only where `PictureChanges` says into another that it keeps.
class KeptPicture {
public:
    // Both devices get the same textures in the same order, so that one handle means the same
    // texture in each. The quads of the tests and `kWhite` count on the handles 0, 1 and 2.
    KeptPicture() {
        for (MemoryDevice* device : {&whole_, &kept_}) {
            for (const ImageData& texture :
                 {Texture({255, 0, 0, 255}), Texture({0, 120, 255, 140}), Texture({255, 255, 255, 255})}) {
                device->Upload(device->CreateTexture({4, 4}), {0, 0}, texture);
            }
        }
        // Begun once only, whereas `whole_` begins anew in each `Draw`: what this device shows
        // carries over from frame to frame, and a change that goes unnoticed stays visible in it.
        kept_.BeginPicture();
    }

    void Upload(int texture, const ImageData& image) {
        whole_.Upload(texture, {0, 0}, image);
        kept_.Upload(texture, {0, 0}, image);
        // The area noted ends at (0.5, 0.5), the very point that the corners of each quad sample,
        // so a quad counts as touched only if the edge of the area belongs to it.
        changes_.NoteUpload(texture, {{0, 0}, {0.5f, 0.5f}});
    }

    /// Answers the share of the picture drawn anew.
    float Draw(const std::vector<Quad>& quads, int concealed = 0) {
        // Both sides see the same triangles in the same order; `whole_` draws even those that are
        // concealed afterwards, so equal pictures prove that leaving them out changes nothing.
        whole_.BeginPicture();
        changes_.Begin(kSize);
        for (const Quad& quad : quads) {
            const auto corners = Corners(quad);
            whole_.DrawTriangles(quad.texture, corners, kQuadIndices, quad.clip);
            changes_.Add(quad.texture, corners, kQuadIndices, quad.clip);
        }
        // Counted in triangles. The caller puts the quads that it conceals first in the list,
        // beneath the backdrop that hides them.
        changes_.Conceal(2 * concealed);

        float share = 0;
        for (const PixelRect& area : changes_.Changed()) {
            const Vec2 low(area.min), high(area.max);
            // Each area is blackened before its triangles are drawn. Translucent quads would
            // otherwise blend with the last frame's pixels, and a quad that is gone would stay
            // where nothing covers its place.
            const std::vector<DeviceVertex> black{{low, {0, 0, 0, 255}, {0.5f, 0.5f}},
                                                  {{high.x, low.y}, {0, 0, 0, 255}, {0.5f, 0.5f}},
                                                  {high, {0, 0, 0, 255}, {0.5f, 0.5f}},
                                                  {{low.x, high.y}, {0, 0, 0, 255}, {0.5f, 0.5f}}};
            kept_.DrawTriangles(kWhite, black, kQuadIndices, area);
            for (const PictureChanges::Triangle& triangle : changes_.Triangles()) {
                // The part that both rectangles share: a triangle's clip from x 0 to 32 and an
                // area from 20 to 40 leave 20 to 32. Without the area's bounds a translucent
                // triangle would blend a second time onto pixels that were not blackened. If the
                // two lie apart, min exceeds max, and the device has to draw nothing.
                const PixelRect clip{glm::max(triangle.clip.min, area.min),
                                     glm::min(triangle.clip.max, area.max)};
                kept_.DrawTriangles(triangle.texture, triangle.corners, std::array{0, 1, 2}, clip);
            }
            // Areas are added up as they come, so the sum is the true share only as long as they
            // do not overlap. A single area of 64 x 48 gives 3072 / 3072, exactly 1.
            share += static_cast<float>((area.max.x - area.min.x) * (area.max.y - area.min.y));
        }
        return share / static_cast<float>(kSize.x * kSize.y);
    }

    void Forget() { changes_.Forget(); }

    // Compares the whole picture and not just the areas drawn anew, so a place that was wrongly
    // held to be unchanged shows up too.
    bool Matches() { return whole_.ReadPicture().pixels == kept_.ReadPicture().pixels; }

private:
    // The third texture that the constructor makes. It has to stay opaque, or the black laid under
    // an area would let the old picture through.
    static constexpr int kWhite = 2;
    MemoryDevice whole_{kSize};
    MemoryDevice kept_{kSize};
    PictureChanges changes_;
};

}  // namespace

TEST(PictureChangesTest, DrawsAnewOnlyWhatChanged) {
    KeptPicture picture;
    // An opaque backdrop over the whole picture, then translucent and opaque quads, some with
    // edges between pixels and the last one reaching beyond the left and lower borders.
    std::vector<Quad> quads{{0, {0, 0}, {64, 48}},   {1, {5.5f, 4}, {20, 12}}, {0, {30, 20}, {10.25f, 9}},
                            {1, {40, 2}, {16, 16}},  {0, {8, 30}, {12, 12}},   {1, {50, 35}, {8, 8}},
                            {0, {-10, 40}, {30, 30}}};
    EXPECT_EQ(picture.Draw(quads), 1);
    ASSERT_TRUE(picture.Matches());
    EXPECT_EQ(picture.Draw(quads), 0);

    // The quad covers x 30 to 40.25 before and 30.3 to 40.55 after, so old and new place together
    // touch 11 x 9 pixels, about 3% of the picture. The limit of 15% leaves room for coarser
    // areas.
    quads[2].corner.x += 0.3f;
    EXPECT_LT(picture.Draw(quads), 0.15f);
    EXPECT_TRUE(picture.Matches()) << "moved";

    // All later quads move up one place in the list without changing. Were quads compared by their
    // place alone, each of these would count as changed and the limit would not hold.
    quads.insert(quads.begin() + 3, {1, {20, 10}, {6, 6}, {255, 255, 255, 90}});
    EXPECT_LT(picture.Draw(quads), 0.1f);
    EXPECT_TRUE(picture.Matches()) << "inserted beneath others";

    // The removed quad touches 21 columns and 12 rows, about 8% of the picture. Its area has to be
    // drawn anew although no triangle of the new frame tells of it.
    quads.erase(quads.begin() + 1);
    EXPECT_LT(picture.Draw(quads), 0.2f);
    EXPECT_TRUE(picture.Matches()) << "removed";

    std::swap(quads[3], quads[4]);
    quads[5].tint = {255, 128, 255, 255};
    // This quad begins at x 40 and its clip now ends at 32, so it vanishes altogether, and the
    // place where it was has to be filled again.
    quads[4].clip = {{0, 0}, {32, 48}};
    picture.Draw(quads);
    EXPECT_TRUE(picture.Matches()) << "reordered, recoloured and clipped";

    // No corner of any quad changes here; only the noted upload can tell that the quads of texture
    // 1 look different. It counts for one frame, as the 0 after the next one shows.
    picture.Upload(1, Texture({255, 255, 0, 60}));
    EXPECT_GT(picture.Draw(quads), 0);
    EXPECT_TRUE(picture.Matches()) << "new texels";
    EXPECT_EQ(picture.Draw(quads), 0);
    // What an opaque backdrop covers may be left out.
    quads.insert(quads.begin(), {1, {3, 3}, {10, 10}});
    picture.Draw(quads, 1);
    EXPECT_TRUE(picture.Matches()) << "covered and left out";
    EXPECT_EQ(picture.Draw(quads, 1), 0);

    picture.Forget();
    EXPECT_EQ(picture.Draw(quads, 1), 1) << "after the window lost its picture";
}

TEST(PictureChangesTest, KeepsUpWithFramesOfRandomChanges) {
    KeptPicture picture;
    // A fixed seed repeats the same run of changes, so a frame that fails can be looked at again.
    std::mt19937 random(7);
    const auto any = [&random](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    std::vector<Quad> quads;
    for (int frame = 0; frame < 150; ++frame) {
        // An action of 3 changes nothing, which mixes in frames that are the same as the last.
        // With fewer than three quads one is added whatever the action, so removing and moving
        // never meet an empty list, where the remainder would divide by zero.
        const auto action = random() % 4;
        if (action == 0 || quads.size() < 3) {
            // One more than the size, so that a quad may also come last, above all others.
            const auto place = quads.begin() + static_cast<std::ptrdiff_t>(random() % (quads.size() + 1));
            quads.insert(place, {static_cast<int>(random() % 2),
                                 {any(-8, 60), any(-8, 44)},
                                 {any(1, 30), any(1, 30)},
                                 {255, 255, 255, static_cast<std::uint8_t>(random() % 256)}});
        } else if (action == 1) {
            quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(random() % quads.size()));
        } else if (action == 2) {
            quads[random() % quads.size()].corner += Vec2(any(-2, 2), any(-2, 2));
        }
        picture.Draw(quads);
        // Stops at the first difference, because the kept picture would carry it into the frames
        // after.
        ASSERT_TRUE(picture.Matches()) << "frame " << frame;
    }
}

TEST(WindowDeviceTest, DrawsEveryFrameWholeWhenAsked) {
    // SDL's offscreen windows draw with Mesa's software OpenGL, which keeps the picture it showed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if __has_feature(address_sanitizer)
    // Mesa holds some of what it allocates until the process ends, after SDL has unloaded it.
    const __lsan::ScopedDisabler mesaKeepsItsOwn;
#endif
    for (const bool whole : {false, true}) {
        std::optional<WindowDevice> window;
        try {
            // Built inside the `try` but held outside it, so that the window outlives the block.
            window.emplace("Pictures", whole);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        if (whole) {
            EXPECT_FALSE(window->DrawsOnlyChanges());
        } else if (!window->DrawsOnlyChanges()) {
            GTEST_SKIP() << "This OpenGL does not keep the picture that it showed";
        }
        const int red = window->CreateTexture({4, 4});
        window->Upload(red, {0, 0}, Texture({255, 0, 0, 255}));
        const Cell size = window->PictureSize();
        // Answers the pixels that still show green, which was painted over the window's buffer behind the
        // device's back as the frame began.
        const auto frame = [&](float shift) {
            // Comes before the green, so that nothing done at the beginning of a picture can wipe
            // the green away.
            window->BeginPicture();
            SDL_Renderer* renderer = SDL_GetRenderer(window->Window());
            SDL_SetRenderDrawColor(renderer, 0, 255, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(renderer);
            const PixelRect all{{0, 0}, size};
            for (const Quad& quad :
                 {Quad{red, {0, 0}, Vec2(size)}, Quad{red, {10 + shift, 10}, {8, 8}, {0, 0, 255, 255}}}) {
                // The square's blue tint on the red texture multiplies to black, which differs
                // from the red behind it, and neither can be taken for green.
                window->DrawTriangles(quad.texture, Corners(quad), kQuadIndices, all);
            }
            const ImageData picture = window->ReadPicture();
            window->Present();
            return std::ranges::count(picture.pixels, Pixel{0, 255, 0, 255});
        };
        // Nothing has been shown before this frame, so its count says nothing; it gives the next
        // one a picture to compare with.
        frame(0);
        const auto green = frame(1);
        if (whole) {
            EXPECT_EQ(green, 0);
        } else {
            // Moving the square by one pixel touches about 9 x 8 pixels. Elsewhere the device
            // relies on its buffer, so the green stays.
            EXPECT_GT(green, size.x * size.y / 2) << "only the moved square is drawn anew";
        }
    }
}

TEST(WindowDeviceTest, AnEdgeOnTheMiddleOfARowOfPixelsEndsOnTheSameRowInTheBarsAsInThePicture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler mesaKeepsItsOwn;
#endif
    // An offscreen window keeps the buffer that it opened with, so it is made wide within that.
    constexpr Cell kWindow{380, 320};
    // As the line along the edge of the HUD's upper board lies in a window of 1280 x 720.
    constexpr Vec2 kCorner{0, 56.25f};
    // From 56.25 the line reaches down to 58.5, the very middle of row 58. Rows 56 and 57 have
    // their middles at 56.5 and 57.5, well inside, so only row 58 depends on how a tie is settled.
    constexpr float kHeight = 2.25f;
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        std::optional<WindowDevice> window;
        try {
            window.emplace("Pictures", whole);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        SDL_SetWindowSize(window->Window(), kWindow.x, kWindow.y);
        window->FitPicture();
        const Letterbox frame = window->Frame();
        if (frame.window != kWindow || frame.bars.empty()) GTEST_SKIP() << "This window cannot be made wide";
        // The window's 380 columns split into a bar of 100, the picture's 180 and another bar of
        // 100.
        ASSERT_EQ(frame.picture, (PixelRect{{100, 0}, {280, 320}}));

        const int white = window->CreateTexture({4, 4});
        window->Upload(white, {0, 0}, Texture({255, 255, 255, 255}));
        window->BeginPicture();
        const PixelRect picture{{0, 0}, window->PictureSize()};
        window->DrawTriangles(white, Corners({white, kCorner, {180, kHeight}}), kQuadIndices, picture);
        window->BeginBars();
        const PixelRect all{{0, 0}, kWindow};
        // The same line, now in the window's coordinates and across its full width, so that its
        // lower edge falls on the same tie in the bars.
        window->DrawTriangles(white, Corners({white, kCorner, Vec2{kWindow.x, kHeight}}), kQuadIndices, all);
        window->Present();

        SDL_Renderer* renderer = SDL_GetRenderer(window->Window());
        // Reads from the window's own buffer, whatever target drawing has left set.
        SDL_SetRenderTarget(renderer, nullptr);
        ImageData shown(kWindow.x, kWindow.y);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                                       shown.width * static_cast<int>(sizeof(Pixel))),
                  0);
        int rows = 0;
        for (int y = 50; y < 66; ++y) {
            // Column 99 is the last of the left bar and 100 the first of the picture. On the right
            // the picture ends before 280, which already belongs to the bar.
            EXPECT_EQ(shown.At(99, y), shown.At(100, y)) << y;
            EXPECT_EQ(shown.At(280, y), shown.At(279, y)) << y;
            rows += shown.At(100, y).r == 255 ? 1 : 0;
        }
        // Rows 56 and 57. Without this count the comparisons would also hold if no line had been
        // drawn at all.
        EXPECT_EQ(rows, 2);
    }
}

TEST(WindowDeviceTest, AResizedWindowIsDrawnWholeUntilItsBufferHasTakenItsNewSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler mesaKeepsItsOwn;
#endif
    constexpr Cell kWindow{380, 320};
    std::optional<WindowDevice> window;
    try {
        window.emplace("Pictures", false);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    SDL_SetWindowSize(window->Window(), kWindow.x, kWindow.y);
    window->FitPicture();
    if (window->Frame().window != kWindow || window->Frame().bars.empty() || !window->DrawsOnlyChanges())
        GTEST_SKIP() << "This window cannot be made wide, or draws every picture whole";

    const int white = window->CreateTexture({4, 4});
    window->Upload(white, {0, 0}, Texture({255, 255, 255, 255}));
    SDL_Renderer* renderer = SDL_GetRenderer(window->Window());
    // Answers the pixels of the window that still show green, which was painted over its buffer behind the
    // device's back, as a display server does that gives the buffer its new size only after the picture that
    // followed the news of it.
    const auto frameAfterLoss = [&] {
        // Target, viewport and clip may still be those of the last frame; with them reset, the
        // green reaches the picture and the bars alike.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 255, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        window->BeginPicture();
        window->DrawTriangles(white, Corners({white, {0, 0}, Screen::kSize}), kQuadIndices,
                              {{0, 0}, window->PictureSize()});
        window->BeginBars();
        // Reaches 100 beyond the window on each side, 580 x 520 in all, so that no edge of the
        // quad can leave a green row.
        window->DrawTriangles(white, Corners({white, {-100, -100}, Vec2(kWindow) + 200.0f}), kQuadIndices,
                              {{0, 0}, kWindow});
        window->Present();
        SDL_SetRenderTarget(renderer, nullptr);
        ImageData shown(kWindow.x, kWindow.y);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                             shown.width * static_cast<int>(sizeof(Pixel)));
        return std::ranges::count(shown.pixels, Pixel{0, 255, 0, 255});
    };
    // The quads are the same in each frame, so drawing only changes would leave green behind from
    // the second frame on.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(frameAfterLoss(), 0) << frame;

    // At rest the bars are left as the buffer holds them.
    SDL_Delay(600);
    // Which of these frames is the first to leave the bars alone is left open, so only the one
    // after them is checked.
    for (int frame = 0; frame < 3; ++frame) frameAfterLoss();
    EXPECT_GT(frameAfterLoss(), 0);
}

namespace {

/// Counts what the batch hands over.
struct CountingDevice final : RenderDevice {
    Cell PictureSize() const override { return Screen::kSize; }
    int LargestTextureSide() const override { return 4096; }
    int CreateTexture(Cell) override { return 0; }
    void Upload(int, Cell, const ImageData&) override {}
    void DestroyTexture(int) override {}
    // Starts the counts afresh, so that they belong to one picture.
    void BeginPicture() override { triangles = concealed = 0; }
    void DrawTriangles(int, std::span<const DeviceVertex>, std::span<const int> indices,
                       const PixelRect&) override {
        triangles += static_cast<int>(indices.size() / 3);
    }
    // The triangles concealed were handed over and counted before, so they are taken off again;
    // `triangles` is what remains to be drawn.
    void Conceal(int count) override {
        concealed += count;
        triangles -= count;
    }
    ImageData ReadPicture() override { return {}; }

    int triangles = 0;
    int concealed = 0;
};

}  // namespace

TEST(SpriteBatchTest, LeavesOutWhatOpaqueStripsCover) {
    CountingDevice device;
    SpriteBatch batch(device);
    // The strips meet at exactly 600 and cover the picture only together, from -10 to 730 across
    // and from -10 to 1300 down.
    const Rect lower{{-10, -10}, {730, 600}}, upper{{-10, 600}, {730, 1300}};
    // Answers how many triangles are left; the first two are under the strips, and the last two above them.
    const auto frame = [&](Color cover, const Rect& second, bool isClipped = false,
                           bool isHandedOver = false) {
        batch.Begin();
        // A clip of its own hands it to the device before the strips come.
        if (isHandedOver) batch.PushClip({{0, 0}, {500, 500}});
        batch.FillRect({{100, 100}, {200, 200}}, {}, Colors::kWhite);
        if (isHandedOver) batch.PopClip();
        batch.FillRect(lower, {}, cover);
        if (isClipped) batch.PushClip({{0, 0}, {720, 1000}});
        batch.FillRect(second, {}, cover);
        if (isClipped) batch.PopClip();
        batch.FillRect({{300, 300}, {400, 400}}, {}, Colors::kWhite);
        batch.End();
        return device.triangles;
    };
    const Color opaque{0.2f, 0.4f, 0.6f};
    // Four rectangles make 8 triangles; without the covered one 6 are left.
    EXPECT_EQ(frame(opaque, upper), 6);
    // Here the covered rectangle is with the device already, so the batch has to call `Conceal`: 8
    // handed over less 2.
    EXPECT_EQ(frame(opaque, upper, false, true), 6);
    EXPECT_EQ(device.concealed, 2);

    EXPECT_EQ(frame(opaque.WithAlpha(0.99f), upper), 8) << "translucent";
    // In this case and the two after it the first rectangle still lies wholly under the lower
    // strip, yet stays: it is left out only when the strips cover the whole picture.
    EXPECT_EQ(frame(opaque, {{-10, 601}, {730, 1300}}), 8) << "a gap";
    EXPECT_EQ(frame(opaque, {{0.5f, 600}, {730, 1300}}), 8) << "narrower";
    EXPECT_EQ(frame(opaque, upper, true), 8) << "clipped";
}
