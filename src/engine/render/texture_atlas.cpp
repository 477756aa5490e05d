#include "engine/render/texture_atlas.h"

#include <algorithm>

#include "engine/render/internal/render_device.h"

namespace {

constexpr int kMargin = 1;
constexpr int kSmallPageSide = 2048;
constexpr int kTallestPictureForSmallPages = 1440;
constexpr int kMaxTextureSwitches = 12;
constexpr int kBudgetPages = 3;

/// Counts across atlases, so that none mistakes another's region for its own.
std::uint32_t lastGeneration = 0;

/// A transparent pixel takes the colour of its most opaque neighbour; else the filter would mix in black.
Pixel WithoutFringe(const ImageData& image, int x, int y) {
    Pixel best = image.At(x, y);
    if (best.a != 0) return best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            if (const Pixel& other = image.At(column, row); other.a > best.a) best = other;
        }
    }
    best.a = 0;
    return best;
}

/// The margin repeats the outermost pixels, so that tiles meet without a seam.
ImageData WithMargin(const ImageData& image) {
    ImageData padded(image.width + 2 * kMargin, image.height + 2 * kMargin);
    if (image.IsEmpty()) return padded;
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, image.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = WithoutFringe(image, std::clamp(x - kMargin, 0, image.width - 1), row);
        }
    }
    return padded;
}

}  // namespace

TextureAtlas::TextureAtlas(RenderDevice& device) : device_(device) {
    Clear();
}

AtlasRegion TextureAtlas::Add(const ImageData& image) {
    const ImageData padded = WithMargin(image);
    const Cell size{padded.width, padded.height};
    const std::int64_t area = std::int64_t{size.x} * size.y;
    filledPixels_ += area;

    int texture = 0;
    Cell corner{0, 0};
    Vec2 textureSize = size;
    if (std::max(size.x, size.y) > pageSide_ / 2 || area > pageSide_ * pageSide_ / 16) {
        texture = CreateTexture(size);
    } else {
        Shelf& shelf = ShelfFor(size);
        texture = shelf.texture;
        corner = shelf.next;
        textureSize = Vec2(pageSide_);
        shelf.next.x += size.x;
    }
    device_.Upload(texture, corner, padded);
    return {texture, Vec2(corner + kMargin) / textureSize, Vec2(corner + size - kMargin) / textureSize,
            generation_};
}

const AtlasRegion& TextureAtlas::White() {
    if (!Holds(white_)) white_ = Add(ImageData(2, 2, {255, 255, 255, 255}));
    return white_;
}

int TextureAtlas::LargestSide() const {
    return pageSide_ - 2 * kMargin;
}

void TextureAtlas::BeginFrame(int lastFrameTextureSwitches) {
    if (neededPixels_ == 0) neededPixels_ = filledPixels_;
    const bool scattered = sharedPages_ > 1 && lastFrameTextureSwitches > kMaxTextureSwitches;
    const bool overBudget = allocatedPixels_ > std::int64_t{kBudgetPages} * pageSide_ * pageSide_;
    // A scene that really needs this much would otherwise be rasterised again in every frame.
    const bool grown = filledPixels_ > neededPixels_ * 3 / 2;
    if (((scattered || overBudget) && grown) || pageSide_ != FittingPageSide()) Clear();
}

void TextureAtlas::Clear() {
    device_.DestroyTextures();
    generation_ = ++lastGeneration;
    pageSide_ = FittingPageSide();
    shelves_.clear();
    sharedPages_ = 0;
    allocatedPixels_ = filledPixels_ = neededPixels_ = 0;
}

int TextureAtlas::CreateTexture(Cell size) {
    allocatedPixels_ += std::int64_t{size.x} * size.y;
    return device_.CreateTexture(size);
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(Cell size) {
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : shelves_) {
        const bool similar = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (similar && shelf.next.x + size.x <= pageSide_) return shelf;
    }
    if (!shelves_.empty()) {
        const Shelf last = shelves_.back();
        const int top = last.next.y + last.height;
        if (top + height <= pageSide_) return shelves_.emplace_back(last.texture, Cell{0, top}, height);
    }
    ++sharedPages_;
    return shelves_.emplace_back(CreateTexture(Cell(pageSide_)), Cell{0, 0}, height);
}

int TextureAtlas::FittingPageSide() const {
    const bool small = device_.PictureSize().y <= kTallestPictureForSmallPages;
    return std::min(small ? kSmallPageSide : 2 * kSmallPageSide, device_.LargestTextureSide());
}
