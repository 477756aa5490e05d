#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/async/worker.h"
#include "engine/render/internal/artwork.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/raster_cache.h"
#include "engine/render/texture_atlas.h"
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
        WriteResource("square.svg", fmt::format("<svg viewBox='0 0 128 128'><rect width='128' height='128' "
                                                "fill='#{}'/></svg>",
                                                color));
    }

    /// What a drawing read afresh, as in a new run, sends to the graphics device at that density.
    ImageData Uploaded(float pixelsPerUnit = 1) {
        UploadDevice device;
        TextureAtlas atlas(device, [] {});
        Artwork artwork("square", {});
        EXPECT_TRUE(artwork.Raster(atlas, pixelsPerUnit));
        Worker::WaitUntilIdle();
        return device.uploads.empty() ? ImageData() : device.uploads.back();
    }

    static std::vector<fs::path> Kept() {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(Folder(), error)) files.push_back(entry.path());
        return files;
    }

    static fs::path Folder() { return fs::path(std::getenv("XDG_CACHE_HOME")) / "quillomar" / "rasters"; }

    static bool IsAll(const ImageData& image, Pixel pixel) {
        return !image.IsEmpty() && std::ranges::all_of(image.pixels, [pixel](Pixel p) { return p == pixel; });
    }
};

TEST_F(RasterCacheTest, ADamagedOrDeletedRasterIsMadeAgain) {
    WriteDrawing("ff0000");
    const ImageData made = Uploaded();
    ASSERT_TRUE(IsAll(made, kRed));
    ASSERT_EQ(Kept().size(), 1);
    const fs::path file = Kept().front();
    const auto size = static_cast<std::int64_t>(fs::file_size(file));
    EXPECT_EQ(Uploaded().pixels, made.pixels);

    const std::function<void()> damages[] = {
        [&] { fs::resize_file(file, size - 5); },
        [&] { fs::resize_file(file, size + 5); },
        [&] { fs::resize_file(file, 7); },
        [&] {  // a pixel that turns blue
            std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
            bytes.seekp(size - 4 * 200);
            bytes.write("\0\0\xff\xff", 4);
        },
        [&] {  // another size in the header
            std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
            bytes.seekp(16);
            bytes.write("\x10", 1);
        },
        [&] { fs::remove_all(Folder()); },
        [&] {
            fs::remove_all(Folder());
            std::ofstream(Folder().parent_path() / "rasters") << "a file in the folder's place";
        },
    };
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        damages[damage]();
        EXPECT_EQ(Uploaded().pixels, made.pixels) << "damage " << damage;
        if (damage + 1 == std::size(damages)) break;
        ASSERT_EQ(Kept().size(), 1) << "damage " << damage;
        EXPECT_EQ(fs::file_size(Kept().front()), size) << "damage " << damage;
    }
}

TEST_F(RasterCacheTest, AChangedDrawingOrSizeIsRasterisedAnew) {
    WriteDrawing("ff0000");
    const ImageData red = Uploaded();
    ASSERT_TRUE(IsAll(red, kRed));

    WriteDrawing("0000ff");
    const ImageData blue = Uploaded();
    EXPECT_TRUE(IsAll(blue, kBlue));
    EXPECT_EQ(blue.width, red.width);

    const ImageData larger = Uploaded(2);
    EXPECT_TRUE(IsAll(larger, kBlue));
    EXPECT_GT(larger.width, blue.width);
    EXPECT_EQ(Kept().size(), 3);
}

TEST_F(RasterCacheTest, KeepsTheRastersUsedLastWithinItsBudget) {
    const fs::path folder = Folder().parent_path() / "small";
    const auto file = [&folder](std::uint64_t fingerprint) {
        return folder / fmt::format("{:016x}.raster", fingerprint);
    };
    RasterCache::SetFolder(folder);
    const ImageData image(64, 64, kRed);
    const auto bytes = static_cast<std::int64_t>(image.pixels.size() * sizeof(Pixel));
    for (std::uint64_t fingerprint = 1; fingerprint <= 4; ++fingerprint)
        RasterCache::Keep(fingerprint, image);
    Worker::WaitUntilIdle();
    // The oldest use is the first one's, until it is read again.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (std::uint64_t fingerprint = 1; fingerprint <= 4; ++fingerprint)
        fs::last_write_time(file(fingerprint), longAgo + std::chrono::minutes(fingerprint));
    EXPECT_EQ(RasterCache::Find(1, {64, 64})->pixels, image.pixels);
    std::ofstream(folder / "0000000000000009.123.0.part") << "left by a game that died";
    fs::last_write_time(folder / "0000000000000009.123.0.part", longAgo);

    RasterCache::SetFolder(folder, 3 * bytes);
    Worker::WaitUntilIdle();
    EXPECT_TRUE(fs::exists(file(1)));
    EXPECT_FALSE(fs::exists(file(2)));
    EXPECT_FALSE(fs::exists(file(3)));
    EXPECT_TRUE(fs::exists(file(4)));
    EXPECT_FALSE(fs::exists(folder / "0000000000000009.123.0.part"));
    EXPECT_FALSE(RasterCache::Find(2, {64, 64}));
}

}  // namespace
