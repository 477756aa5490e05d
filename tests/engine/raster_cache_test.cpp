/*
 * Checks that rasters of SVG drawings are found again on disk or in memory, and are made anew when
 * they cannot be. Most tests write a drawing, let an `Artwork` raster it into a `TextureAtlas`,
 * and compare the pixels that reach an `UploadDevice`; others call `RasterCache` directly. Files
 * are written and rasters made ahead on the worker thread, so `Worker::WaitUntilIdle` has to come
 * before a test looks at the folder or at what was made ahead. `RasterCache` and its folder are
 * shared by everything in the process.
 */
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/worker.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/internal/artwork.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

namespace {

namespace fs = std::filesystem;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// Keeps what is uploaded, and draws nothing.
struct UploadDevice final : RenderDevice {
    Cell PictureSize() const override { return {720, 1280}; }
    int LargestTextureSide() const override { return 4096; }
    int CreateTexture(Cell) override { return ++textures; }
    // Keeps a copy, which can still be compared after the atlas and the artwork are gone.
    void Upload(int, Cell, const ImageData& image) override { uploads.push_back(image); }
    void DestroyTexture(int) override {}
    void BeginPicture() override {}
    void DrawTriangles(int, std::span<const DeviceVertex>, std::span<const int>, const PixelRect&) override {}
    ImageData ReadPicture() override { return {}; }

    int textures = 0;
    std::vector<ImageData> uploads;
};

class RasterCacheTest : public EngineTest {
protected:
    /// A square drawing of 128 SVG units in one colour.
    void WriteDrawing(const char* color) const {
        // Each call writes to the same name, so a second one replaces the drawing.
        WriteResource("square.svg", fmt::format("<svg viewBox='0 0 128 128'><rect width='128' height='128' "
                                                "fill='#{}'/></svg>",
                                                color));
    }

    /// What a drawing read afresh, as in a new run, sends to the graphics device at that density.
    ImageData Uploaded(float pixelsPerUnit = 1) {
        // Device, atlas and artwork are new in each call, so a raster from an earlier call can
        // come back only through the cache.
        UploadDevice device;
        TextureAtlas atlas(device, [] {});
        Artwork artwork("square", {});
        EXPECT_TRUE(artwork.Raster(atlas, pixelsPerUnit));
        // The raster is written to disk on the worker; after this wait `Kept` sees it.
        Worker::WaitUntilIdle();
        // Empty if nothing was uploaded, which `IsAll` turns down.
        return device.uploads.empty() ? ImageData() : device.uploads.back();
    }

    static std::vector<fs::path> Kept() {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code a folder that does not exist gives an empty list and no exception.
        // Folders inside are listed as entries too, but not what they hold.
        for (const auto& entry : fs::directory_iterator(Folder(), error)) files.push_back(entry.path());
        return files;
    }

    // The variable has to be set by now, as a path cannot be made from a null pointer.
    static fs::path Folder() { return fs::path(std::getenv("XDG_CACHE_HOME")) / "quillomar" / "rasters"; }

    /// A drawing whose edges, stroke and gradient are all anti-aliased, in a colour that the palette swaps.
    void WriteShadedDrawing() const {
        WriteResource("shaded.svg",
                      "<svg viewBox='0 0 96 64'><defs><linearGradient id='g'><stop offset='0' "
                      "stop-color='#ff0000'/><stop offset='1' stop-color='#2040c0' "
                      "stop-opacity='0.5'/></linearGradient></defs><ellipse cx='47.3' cy='31.6' "
                      "rx='40.2' ry='25.7' fill='url(#g)' stroke='#ff0000' stroke-width='3.3'/>"
                      "</svg>");
    }

    static bool IsAll(const ImageData& image, Pixel pixel) {
        // An empty image is turned down first, since `all_of` holds for an empty range.
        return !image.IsEmpty() && std::ranges::all_of(image.pixels, [pixel](Pixel p) { return p == pixel; });
    }
};

TEST_F(RasterCacheTest, ADamagedOrDeletedRasterIsMadeAgain) {
    WriteDrawing("ff0000");
    const ImageData made = Uploaded();
    ASSERT_TRUE(IsAll(made, kRed));
    ASSERT_EQ(Kept().size(), 1);
    const fs::path file = Kept().front();
    // Signed, so that it can be compared and reckoned with like the offsets below.
    const auto size = static_cast<std::int64_t>(fs::file_size(file));
    EXPECT_EQ(Uploaded().pixels, made.pixels);

    // Run in this order, each on the file that was made again after the one before. The file keeps
    // its path, because drawing and density stay the same.
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(file, size - 5); },
        [&] { fs::resize_file(file, size + 5); },
        [&] { fs::resize_file(file, 7); },
        [&] {  // a pixel that turns blue
            // Opened for reading as well as writing, since writing alone would empty the file
            // first.
            std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
            // 200 pixels of 4 bytes before the end, so the file keeps its length and only its
            // content can give the damage away.
            bytes.seekp(size - 4 * 200);
            // The length is given because the bytes begin with zeros, which would end a plain
            // string.
            bytes.write("\0\0\xff\xff", 4);
        },
        [&] {  // another size in the header
            std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
            bytes.seekp(16);
            bytes.write("\x10", 1);
        },
        [&] { fs::remove_all(Folder()); },
        [&] {
            // Has to come last: with a file where the folder belongs nothing can be kept any more,
            // so the loop checks only the pixels for it and stops.
            fs::remove_all(Folder());
            std::ofstream(Folder().parent_path() / "rasters") << "a file in the folder's place";
        },
    };
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        damages[damage]();
        EXPECT_EQ(Uploaded().pixels, made.pixels) << "damage " << damage;
        if (damage + 1 == std::size(damages)) break;
        // The new raster has to replace the damaged one and not lie beside it.
        ASSERT_EQ(Kept().size(), 1) << "damage " << damage;
        EXPECT_EQ(fs::file_size(Kept().front()), size) << "damage " << damage;
    }
}

// The child leaves with 0 only if the pixels are the same and a regular file has taken the FIFO's
// place. A wait that the alarm ends is a death by signal, which does not count as that exit.
TEST_F(RasterCacheTest, AFifoInARastersPlaceIsPassedOverWithoutWaiting) {
    WriteDrawing("ff0000");
    const ImageData made = Uploaded();
    ASSERT_EQ(Kept().size(), 1);
    const fs::path file = Kept().front();
    fs::remove(file);
    // Takes the exact name of the raster, so that looking for the raster comes upon the FIFO.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // The worker thread is made anew in a child that runs the test from its start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Opening a FIFO waits for a writer for ever; the alarm ends such a wait.
    EXPECT_EXIT(
        {
            alarm(10);
            const bool isMadeAgain = Uploaded().pixels == made.pixels;
            std::_Exit(isMadeAgain && fs::is_regular_file(file) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "raster .* is not a regular file and is passed over");
}

TEST_F(RasterCacheTest, AWriteThatFailsIsToldWithTheSystemsReason) {
    // The worker's log reaches only the console, which a child gives to the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The links bear the child's own process number and the counters 0 to 3, so the write meets
    // one of them if it uses any of these names. The child leaves with 1 if the raster appears
    // under its final name, since a file that was not written in full must not be put there.
    EXPECT_EXIT(
        {
            // The next files being written lead to a device that is always full.
            fs::create_directories(Folder());
            for (int part = 0; part < 4; ++part)
                fs::create_symlink("/dev/full",
                                   Folder() / fmt::format("{:016x}.{}.{}.part", 1, getpid(), part));
            RasterCache::Keep(1, ImageData(8, 8, kRed));
            Worker::WaitUntilIdle();
            std::_Exit(fs::exists(Folder() / "0000000000000001.raster") ? 1 : 0);
        },
        testing::ExitedWithCode(0), "Rasters cannot be kept in .*rasters \\(No space left on device\\)");
}

TEST_F(RasterCacheTest, AChangedDrawingOrSizeIsRasterisedAnew) {
    WriteDrawing("ff0000");
    const ImageData red = Uploaded();
    ASSERT_TRUE(IsAll(red, kRed));

    WriteDrawing("0000ff");
    // The drawing has the same name and size as before; only its text differs, so a raster found
    // by name alone would still be red.
    const ImageData blue = Uploaded();
    EXPECT_TRUE(IsAll(blue, kBlue));
    EXPECT_EQ(blue.width, red.width);

    const ImageData larger = Uploaded(2);
    EXPECT_TRUE(IsAll(larger, kBlue));
    EXPECT_GT(larger.width, blue.width);
    // Red and blue at density 1 and blue at 2: a raster that is no longer asked for stays.
    EXPECT_EQ(Kept().size(), 3);
}

TEST_F(RasterCacheTest, KeepsTheRastersUsedLastWithinItsBudget) {
    const fs::path folder = Folder().parent_path() / "small";
    const auto file = [&folder](std::uint64_t fingerprint) {
        return folder / fmt::format("{:016x}.raster", fingerprint);
    };
    // Set without a budget of its own at first, so that all four files are there before any has to
    // go.
    RasterCache::SetFolder(folder);
    const ImageData image(64, 64, kRed);
    // 64 x 64 pixels of 4 bytes, 16384 in all, without the header that each file has as well.
    const auto bytes = static_cast<std::int64_t>(image.pixels.size() * sizeof(Pixel));
    for (std::uint64_t fingerprint = 1; fingerprint <= 4; ++fingerprint)
        RasterCache::Keep(fingerprint, image);
    Worker::WaitUntilIdle();
    // The oldest use is the first one's, until it is read again.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // Gives the files the times of one to four minutes after `longAgo`, as writing them in quick
    // succession might leave their order open.
    for (std::uint64_t fingerprint = 1; fingerprint <= 4; ++fingerprint)
        fs::last_write_time(file(fingerprint), longAgo + std::chrono::minutes(fingerprint));
    // Reading counts as use: the first raster, so far the oldest, becomes the newest.
    EXPECT_EQ(RasterCache::Find(1, {64, 64})->pixels, image.pixels);
    std::ofstream(folder / "0000000000000009.123.0.part") << "left by a game that died";
    fs::last_write_time(folder / "0000000000000009.123.0.part", longAgo);

    // The budget is 49152 bytes, the pixels of three rasters. With their headers three files
    // exceed it, so only two remain: the first, just read, and the fourth, the newest of the
    // others.
    RasterCache::SetFolder(folder, 3 * bytes);
    Worker::WaitUntilIdle();
    EXPECT_TRUE(fs::exists(file(1)));
    EXPECT_FALSE(fs::exists(file(2)));
    EXPECT_FALSE(fs::exists(file(3)));
    EXPECT_TRUE(fs::exists(file(4)));
    // A part that was never finished goes as well, once it is old.
    EXPECT_FALSE(fs::exists(folder / "0000000000000009.123.0.part"));
    EXPECT_FALSE(RasterCache::Find(2, {64, 64}));
}

TEST_F(RasterCacheTest, ARasterMadeAheadOnTheWorkerIsTheOneTheMainThreadMakes) {
    WriteShadedDrawing();
    // Swaps the red of the gradient and the stroke, so the raster made ahead has to have the
    // palette applied too.
    const Palette palette{{0xff0000, 0x10a060}};
    for (const bool isKeptOnDisk : {false, true}) {
        for (const float pixelsPerUnit : {1.0f, 2.9f}) {
            SCOPED_TRACE(testing::Message() << "on disk " << isKeptOnDisk << ", density " << pixelsPerUnit);
            // An empty path stands for no folder, in which case nothing is kept on disk.
            RasterCache::SetFolder(isKeptOnDisk ? Folder() / std::to_string(pixelsPerUnit) : fs::path());
            UploadDevice mainDevice;
            TextureAtlas mainAtlas(mainDevice, [] {});
            Artwork mainArtwork("shaded", palette);
            ASSERT_TRUE(mainArtwork.Raster(mainAtlas, pixelsPerUnit));
            Worker::WaitUntilIdle();

            // Rasterised ahead into another folder, or none, so that nothing is found on disk.
            RasterCache::SetFolder(isKeptOnDisk ? Folder() / "ahead" / std::to_string(pixelsPerUnit)
                                                : fs::path());
            UploadDevice device;
            TextureAtlas atlas(device, [] {});
            Artwork artwork("shaded", palette);
            artwork.RasterizeAhead(atlas, pixelsPerUnit);
            Worker::WaitUntilIdle();
            // Once the worker is idle the raster is held in memory, but nothing has gone to the
            // graphics device; the upload waits until `Raster` is called.
            EXPECT_FALSE(RasterCache::IsRasterizingAhead());
            EXPECT_TRUE(device.uploads.empty());
            // The drawing changes on disk: the raster made ahead is still of the text read before.
            WriteDrawing("0000ff");
            ASSERT_TRUE(artwork.Raster(atlas, pixelsPerUnit));
            ASSERT_EQ(device.uploads.size(), 1);
            ASSERT_EQ(mainDevice.uploads.size(), 1);
            EXPECT_EQ(device.uploads[0].width, mainDevice.uploads[0].width);
            EXPECT_EQ(device.uploads[0].pixels, mainDevice.uploads[0].pixels);
            // What lies in `Folder` here are the folders made for each density, so this tells only
            // whether anything was put on disk.
            EXPECT_EQ(Kept().empty(), !isKeptOnDisk);
            WriteShadedDrawing();
        }
    }
}

TEST_F(RasterCacheTest, HiddenWindowsAndBranchesAreRasterisedAheadAtTheSizeTheyAreShownAt) {
    WriteShadedDrawing();
    WriteResource("unseen.svg", "<svg viewBox='0 0 64 64'><circle cx='32' cy='32' r='30'/></svg>");
    Scene::Create("Camera").Add<Camera>();
    GameObject& branch = Scene::Create("Branch");
    // The same drawing is used at three sizes, here, in the window and in its inner canvas, and
    // each size needs a raster of its own.
    branch.AddChild("Hills").Add<SpriteRenderer>(Sprite("shaded").WithSize({3, 2}));
    branch.SetActive(false);
    GameObject& window = Scene::Create("Window").Add<Canvas>().GetObject();
    AddImage(window, "Picture", {.position = {40, 10}, .size = {250, 170}}, Sprite("shaded"));
    GameObject& inner = AddStretched(window, "Inner");
    // A canvas within a canvas: only the outer one is handed to `RasterizeAhead`, and the badge
    // has to be found through it.
    inner.Add<Canvas>(3);
    AddImage(inner, "Badge", {.size = {120, 80}}, Sprite("shaded"));
    // Hidden by itself and not just through its window, so showing the window would not show it,
    // and no raster is made for it.
    AddImage(window, "Later", {.size = {200, 200}}, Sprite("unseen")).GetObject().SetActive(false);
    window.SetActive(false);

    RasterAhead::World(branch);
    CanvasSystem::RasterizeAhead({window.Get<Canvas>()});
    // One request after each picture.
    for (int picture = 0; picture < 2; ++picture) {
        Display::Capture();
        Worker::WaitUntilIdle();
    }
    // Hills, Picture and Badge; the drawing that stays hidden is not among them.
    EXPECT_EQ(Kept().size(), 3);

    branch.SetActive(true);
    window.SetActive(true);
    Display::Capture();
    Worker::WaitUntilIdle();
    // Still three after everything is shown. Had a size been foreseen wrongly, a raster of the
    // right size would have been added.
    EXPECT_EQ(Kept().size(), 3);
}

TEST_F(RasterCacheTest, ARasterMadeOrReadAheadIsTakenOnceAndTheOldestMakeRoomForNewerOnes) {
    RasterCache::SetFolder(Folder());
    // Twelve megabytes each: two fit into what is held in memory, three do not.
    const auto large = [](Pixel pixel) { return [pixel] { return ImageData(2048, 1536, pixel); }; };
    constexpr Cell kLarge{2048, 1536};
    // The worker is given all five before the wait; what is left in memory afterwards depends on
    // their order.
    RasterCache::RasterizeAhead(1, kLarge, large(kRed));
    RasterCache::RasterizeAhead(2, kLarge, large(kBlue));
    RasterCache::RasterizeAhead(2, {4, 4}, [] { return ImageData(4, 4, kRed); });  // on its way already
    RasterCache::RasterizeAhead(3, kLarge, large(kRed));
    // A drawing that throws must not stop the worker, which still has the next request to deal
    // with.
    RasterCache::RasterizeAhead(4, kLarge,
                                []() -> ImageData { throw std::runtime_error("a broken drawing"); });
    RasterCache::RasterizeAhead(5, kLarge, [] { return ImageData(); });
    Worker::WaitUntilIdle();
    EXPECT_FALSE(RasterCache::IsRasterizingAhead());

    // With the third raster 36 megabytes would be held, so the oldest had to go. It left only
    // memory: `Find` still reads it from disk.
    EXPECT_FALSE(RasterCache::TakeAhead(1));
    EXPECT_TRUE(IsAll(*RasterCache::Find(1, kLarge), kRed));
    // Blue and large, so the second request for 2, small and red, was passed over.
    EXPECT_TRUE(IsAll(*RasterCache::TakeAhead(2), kBlue));
    EXPECT_FALSE(RasterCache::TakeAhead(2));
    EXPECT_TRUE(IsAll(*RasterCache::TakeAhead(3), kRed));
    EXPECT_FALSE(RasterCache::TakeAhead(4));
    EXPECT_FALSE(RasterCache::TakeAhead(5));
    // Rasters 1, 2 and 3; neither the one that threw nor the empty one left a file.
    EXPECT_EQ(Kept().size(), 3);

    // One that is on disk is read there, on the worker thread.
    bool isMade = false;
    RasterCache::RasterizeAhead(1, kLarge, [&isMade] {
        isMade = true;
        return ImageData(4, 4, kRed);
    });
    Worker::WaitUntilIdle();
    // Set by the worker if it had to make the raster; reading it is sound only after the wait
    // above.
    EXPECT_FALSE(isMade);
    // The request is younger than 60 seconds, so it stays and can be taken.
    RasterCache::ForgetAheadAskedBefore(Time::Realtime() - 60);
    EXPECT_TRUE(IsAll(*RasterCache::TakeAhead(1), kRed));

    // One that waits too long is dropped from memory.
    RasterCache::RasterizeAhead(1, kLarge, large(kBlue));
    Worker::WaitUntilIdle();
    // A limit one second ahead is later than any request so far, so this one is dropped, while its
    // file stays on disk.
    RasterCache::ForgetAheadAskedBefore(Time::Realtime() + 1);
    EXPECT_FALSE(RasterCache::TakeAhead(1));
    EXPECT_TRUE(RasterCache::Find(1, kLarge));
}

}  // namespace
