/*
 * Packs pictures into shelves on one shared page and gives large ones a texture of their own.
 * `Add` finds or puts up a shelf, uploads the padded picture and returns a region that carries the
 * shelf's id. A new shelf may replace older ones, so a kept region has to pass `Holds` before it
 * is drawn. `BeginFrame` must run once a frame: it advances the clock by which shelves age,
 * resizes a page that is too crowded and frees idle textures.
 */
#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/internal/render_device.h"

namespace {

/// Pictures up to a quarter of this width share a shelf.
constexpr int kShelfWidth = 512;
/// A scene that does not fit would be rasterised again in every frame, so the page grows after a few.
constexpr int kMaxCrowdedFrames = 8;
constexpr int kPageGrowth = 256;

// Shared by all atlases and not reset by `Clear`, so a region kept from before does not match a
// newer shelf.
std::uint32_t lastShelfId = 0;

std::int64_t AreaOf(Cell size) {
    return std::int64_t{size.x} * size.y;
}

/// A transparent pixel takes the colour of its most opaque neighbour; else the filter would mix in black.
Pixel WithoutFringe(const ImageData& image, int x, int y) {
    Pixel best = image.At(x, y);
    if (best.a != 0) return best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            if (const Pixel& other = image.At(column, row); other.a > best.a) best = other;
        }
    }
    // Takes over the colour but stays invisible: a clear pixel beside opaque red becomes clear
    // red.
    best.a = 0;
    return best;
}

}  // namespace

ImageData TextureAtlas::WithMargin(const ImageData& image) {
    ImageData padded(image.width + 2 * kMargin, image.height + 2 * kMargin);
    if (image.IsEmpty()) return padded;
    // For each column, the alphas of a row and the two beside it: most clear pixels have only clear
    // neighbours.
    std::vector<std::uint8_t> inked(image.width + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, image.height - 1);
        const int above = std::max(row - 1, 0);
        const int below = std::min(row + 1, image.height - 1);
        for (int x = 0; x < image.width; ++x)
            inked[x + 1] = image.At(x, above).a | image.At(x, row).a | image.At(x, below).a;
        // Clamping repeats the edge pixels out into the margin. Column c has its entry at `inked[c
        // + 1]`, with a zero at either end, so the three entries around it need no bounds check.
        for (int x = 0; x < padded.width; ++x) {
            const int column = std::clamp(x - kMargin, 0, image.width - 1);
            const bool nearInk = inked[column] | inked[column + 1] | inked[column + 2];
            padded.At(x, y) = nearInk ? WithoutFringe(image, column, row) : image.At(column, row);
        }
    }
    return padded;
}

TextureAtlas::TextureAtlas(RenderDevice& device, std::function<void()> flush)
    : device_(device), flush_(std::move(flush)) {
    Clear();
}

AtlasRegion TextureAtlas::Add(const ImageData& image) {
    return AddWithMargin(WithMargin(image));
}

AtlasRegion TextureAtlas::AddWithMargin(const ImageData& padded) {
    const Cell size{padded.width, padded.height};

    // On a page of 2048, a picture is large when a side exceeds 1024 or it has more than 262144
    // pixels, the area of 512 by 512.
    const bool isLarge =
        std::max(size.x, size.y) > pageSide_ / 2 || AreaOf(size) > AreaOf(Cell(pageSide_)) / 16;
    Shelf& shelf =
        isLarge ? PutUp({.texture = device_.CreateTexture(size), .size = size}) : SharedShelfFor(size);
    // Pictures fill a shelf from left to right, so the corner is taken before the used width
    // grows.
    const Cell corner = shelf.corner + Cell{shelf.usedWidth, 0};
    shelf.usedWidth += size.x;
    shelf.lastUsedFrame = frame_;
    device_.Upload(shelf.texture, corner, padded);

    const Vec2 textureSize = isLarge ? size : Cell(pageSide_);
    // The region leaves out the margin, which is there for filtering at the edge.
    return {shelf.texture, Vec2(corner + kMargin) / textureSize, Vec2(corner + size - kMargin) / textureSize,
            shelf.id};
}

bool TextureAtlas::Holds(const AtlasRegion& region) {
    const auto found = shelves_.find(region.shelf);
    if (found == shelves_.end()) return false;
    // Asking counts as using: it keeps the shelf young for `FindRoom` and makes `PutUp` flush
    // before replacing it in this frame.
    found->second.lastUsedFrame = frame_;
    return true;
}

const AtlasRegion& TextureAtlas::White() {
    // Its shelf can be replaced like the others, so it is checked at each call and added again
    // when gone.
    if (!Holds(white_)) white_ = Add(ImageData(2, 2, {255, 255, 255, 255}));
    return white_;
}

int TextureAtlas::LargestSide() const {
    return pageSide_ - 2 * kMargin;
}

std::int64_t TextureAtlas::AllocatedPixels() const {
    std::int64_t pixels = page_ ? AreaOf(Cell(pageSide_)) : 0;
    // Shared shelves lie on the page, which is already counted.
    for (const auto& [id, shelf] : shelves_) pixels += shelf.isShared ? 0 : AreaOf(shelf.size);
    return pixels;
}

void TextureAtlas::BeginFrame() {
    // Counts crowded frames in a row; one without crowding starts again from zero.
    crowdedFrames_ = std::exchange(isCrowded_, false) ? crowdedFrames_ + 1 : 0;
    if (crowdedFrames_ == kMaxCrowdedFrames) extraSide_ += kPageGrowth;
    // Also catches a changed picture size. After `Clear` no earlier region holds, and pictures
    // have to be added again.
    if (pageSide_ != FittingPageSide()) Clear();
    // Comes before the frame number moves on, so textures used in the frame just finished still
    // count as current and are kept.
    FreeIdleTextures();
    ++frame_;
}

// Does not flush, so no gathered triangles may still need these textures.
void TextureAtlas::Clear() {
    for (const auto& [id, shelf] : shelves_) {
        if (!shelf.isShared) device_.DestroyTexture(shelf.texture);
    }
    if (page_) device_.DestroyTexture(*page_);
    shelves_.clear();
    page_.reset();
    crowdedFrames_ = 0;
    pageSide_ = FittingPageSide();
}

bool TextureAtlas::Shelf::Overlaps(const Shelf& other) const {
    // Strict comparisons: shelves that merely touch do not overlap, nor do those on different
    // textures.
    return texture == other.texture && corner.y < other.corner.y + other.size.y &&
           other.corner.y < corner.y + size.y && corner.x < other.corner.x + other.size.x &&
           other.corner.x < corner.x + size.x;
}

TextureAtlas::Shelf& TextureAtlas::SharedShelfFor(Cell size) {
    // Rounds up to a multiple of 8, so that similar heights can share: 13 becomes 16, which fits
    // shelves 16 to 24 high.
    const int height = (size.y + 7) / 8 * 8;
    for (auto& [id, shelf] : shelves_) {
        const bool similar = shelf.size.y >= height && shelf.size.y <= height * 3 / 2;
        if (shelf.isShared && similar && shelf.usedWidth + size.x <= shelf.size.x) return shelf;
    }
    // `FindRoom` reads `page_`, so the page has to exist first.
    if (!page_) page_ = device_.CreateTexture(Cell(pageSide_));
    return PutUp(FindRoom({size.x <= kShelfWidth / 4 ? kShelfWidth : size.x, height}));
}

TextureAtlas::Shelf TextureAtlas::FindRoom(Cell size) const {
    std::vector<Shelf> standing;
    // Tries the page's corner and, for each shelf, its own place, the one to its right and the one
    // below. `placeAt` pushes a place that would stick out back onto the page.
    std::vector<Cell> corners{{0, 0}};
    for (const auto& [id, shelf] : shelves_) {
        if (!shelf.isShared) continue;
        standing.push_back(shelf);
        corners.insert(corners.end(), {shelf.corner, shelf.corner + Cell{shelf.size.x, 0},
                                       shelf.corner + Cell{0, shelf.size.y}});
    }
    const auto placeAt = [&](Cell corner) {
        return Shelf{
            .texture = *page_, .corner = glm::min(corner, pageSide_ - size), .size = size, .isShared = true};
    };
    // The pixels lost, each counting for less the longer it has gone unused; of equal places, the highest.
    std::vector<std::tuple<double, int, int>> ranks;
    for (const Cell& corner : corners) {
        const Shelf place = placeAt(corner);
        double loss = 0;
        for (const Shelf& shelf : standing) {
            if (!shelf.Overlaps(place)) continue;
            // A shelf with 400 by 32 pixels in use costs 12800 when last used a frame ago but 128
            // after ten. Free room costs nothing and so wins.
            const double idleFrames = std::max<double>(frame_ - shelf.lastUsedFrame, 1);
            loss += shelf.usedWidth * shelf.size.y / (idleFrames * idleFrames);
        }
        ranks.emplace_back(loss, place.corner.y, place.corner.x);
    }
    const auto [loss, y, x] = std::ranges::min(ranks);
    return placeAt({x, y});
}

TextureAtlas::Shelf& TextureAtlas::PutUp(Shelf shelf) {
    std::erase_if(shelves_, [&](const auto& entry) {
        const Shelf& old = entry.second;
        if (!old.Overlaps(shelf)) return false;
        // Waiting triangles may still show the old pixels, and the coming upload would overwrite
        // them.
        if (old.lastUsedFrame == frame_) flush_();
        // Replacing something used in this frame or the last means that the scene does not fit.
        isCrowded_ |= old.lastUsedFrame >= frame_ - 1;
        return true;
    });
    shelf.id = ++lastShelfId;
    return shelves_[shelf.id] = shelf;
}

void TextureAtlas::FreeIdleTextures() {
    // Up to half a page of large pictures is kept for their next showing.
    const std::int64_t budget = AreaOf(Cell(pageSide_)) * 3 / 2;
    // The page alone stays within the budget, so going over it means that there is at least one
    // large texture to find.
    while (AllocatedPixels() > budget) {
        auto large = shelves_ | std::views::values | std::views::filter(std::not_fn(&Shelf::isShared));
        // A copy, since its id is still needed while the entry is erased.
        const Shelf oldest = *std::ranges::min_element(large, {}, &Shelf::lastUsedFrame);
        // When even the oldest was used in this frame, all were, and the budget gives way.
        if (oldest.lastUsedFrame == frame_) return;
        device_.DestroyTexture(oldest.texture);
        shelves_.erase(oldest.id);
    }
}

int TextureAtlas::FittingPageSide() const {
    const int pictureHeight = device_.PictureSize().y;
    const int side = pictureHeight <= 1000 ? 1536 : pictureHeight <= 1440 ? 2048 : 4096;
    // A picture 1280 high gets 2048, or 2304 after one growth, as far as the device allows.
    return std::min(side + extraSide_, device_.LargestTextureSide());
}
