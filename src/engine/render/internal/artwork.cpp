#include "engine/render/internal/artwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/raster_cache.h"

namespace {

/// Sizes go in steps, so that a sprite that grows or a window being resized makes only a few rasters.
/// With two steps to an octave the filter never shrinks a raster far enough to shimmer.
constexpr float kStepsPerOctave = 2;
/// In steps: a sprite that is a few percent too large keeps the smaller raster.
constexpr float kStretchAllowance = 0.1f;
constexpr float kMinSidePixels = 8;
/// Smaller rasters are made faster than they are read from a file.
constexpr int kLeastKeptPixels = 48 * 48;
/// Of the longest side of the raster that the ink is judged from.
constexpr float kInkPixels = 64;

std::string ResourceName(const std::string& name) {
    return "art/" + name + ".svg";
}

}  // namespace

Artwork& Artwork::Named(const std::string& name, const Palette& palette) {
    static std::map<std::string, std::map<Palette, Artwork>> all;
    return all[name].try_emplace(palette, name, palette).first->second;
}

Vec2 Artwork::Size() {
    if (!std::exchange(read_, true)) {
        if (auto text = Assets::Read(ResourceName(name_))) document_ = SvgDocument::Parse(std::move(*text));
        if (document_) document_->Recolor(palette_);
    }
    return document_ ? Vec2{document_->Width(), document_->Height()} : Vec2{0, 0};
}

ImageData Artwork::Rasterize(Cell pixels) {
    ImageData image = Size().x > 0 ? document_->Rasterize(pixels.x, pixels.y) : ImageData();
    if (image.IsEmpty() && !std::exchange(unusable_, true)) {
        Log::Error("The drawing " + ResourceName(name_) + " is missing or not a valid SVG");
    }
    return image;
}

std::optional<Rect> Artwork::Ink() {
    if (ink_) return *ink_;
    const Vec2 size = Size();
    const float scale = kInkPixels / std::max({size.x, size.y, 1.0f});
    const ImageData image = size.x > 0 ? Rasterize(glm::max(Cell(glm::round(size * scale)), 1)) : ImageData();
    Cell low{image.width, image.height};
    Cell high{0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a == 0) continue;
            low = glm::min(low, Cell{x, y});
            high = glm::max(high, Cell{x + 1, y + 1});
        }
    }
    ink_.emplace();
    if (high.x > low.x) {
        // The image's rows go down from its top.
        const Vec2 pixels(image.width, image.height);
        *ink_ =
            Rect{Vec2(low.x, image.height - high.y) / pixels, Vec2(high.x, image.height - low.y) / pixels};
    }
    return *ink_;
}

Artwork::Plan Artwork::PlanFor(const TextureAtlas& atlas, float pixelsPerUnit) {
    const Vec2 size = Size();
    const float longest = std::max({size.x, size.y, 1.0f});
    const float limit = static_cast<float>(atlas.LargestSide()) / longest;
    const float wanted = std::clamp(pixelsPerUnit, kMinSidePixels / longest, limit);
    const int step = static_cast<int>(std::ceil(std::log2(wanted) * kStepsPerOctave - kStretchAllowance));
    const float scale = std::min(std::exp2(static_cast<float>(step) / kStepsPerOctave), limit);
    return {step, glm::max(Cell(glm::round(size * scale)), 1)};
}

std::optional<AtlasRegion> Artwork::Raster(TextureAtlas& atlas, float pixelsPerUnit) {
    if (unusable_) return std::nullopt;
    const auto [step, pixels] = PlanFor(atlas, pixelsPerUnit);
    AtlasRegion& region = rasters_[step];
    if (atlas.Holds(region)) return region;

    const bool isKept = pixels.x * pixels.y >= kLeastKeptPixels;
    const std::uint64_t fingerprint = isKept ? RasterCache::Fingerprint(document_->Text(), pixels) : 0;
    if (isKept) {
        if (const auto ahead = RasterCache::TakeAhead(fingerprint))
            return region = atlas.AddWithMargin(*ahead);
        if (const auto kept = RasterCache::Find(fingerprint, pixels + 2 * TextureAtlas::kMargin))
            return region = atlas.AddWithMargin(*kept);
    }

    ImageData padded;
    {
        // Gone before the upload, which makes a third copy of what may be the largest picture of all.
        const ImageData image = Rasterize(pixels);
        if (image.IsEmpty()) return std::nullopt;
        padded = TextureAtlas::WithMargin(image);
    }
    region = atlas.AddWithMargin(padded);
    if (isKept) RasterCache::Keep(fingerprint, std::move(padded));
    return region;
}

void Artwork::RasterizeAhead(const TextureAtlas& atlas, float pixelsPerUnit) {
    if (unusable_ || !(Size().x > 0)) return;
    const auto [step, pixels] = PlanFor(atlas, pixelsPerUnit);
    if (pixels.x * pixels.y < kLeastKeptPixels) return;
    if (const auto made = rasters_.find(step); made != rasters_.end() && atlas.Contains(made->second)) return;
    // The worker gets its own copy of the text.
    RasterCache::RasterizeAhead(RasterCache::Fingerprint(document_->Text(), pixels),
                                pixels + 2 * TextureAtlas::kMargin, [document = *document_, pixels] {
                                    const ImageData image = document.Rasterize(pixels.x, pixels.y);
                                    return image.IsEmpty() ? image : TextureAtlas::WithMargin(image);
                                });
}
