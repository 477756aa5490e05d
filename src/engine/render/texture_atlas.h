#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

class RenderDevice;

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int texture = 0;
    /// Texture coordinates of the upper left and the lower right corner.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    /// Never the same for two shelves, even of different atlases.
    std::uint32_t shelf = 0;
};

/// Packs pictures into one large texture, so that a frame needs few draw calls. It makes room by forgetting
/// what has gone unused the longest: whoever keeps a region asks `Holds` before using it again.
class TextureAtlas {
public:
    /// `flush` must draw what has been gathered so far: some of its pictures are about to be overwritten.
    TextureAtlas(RenderDevice& device, std::function<void()> flush);

    /// Pixels on each side of a picture, which keep its neighbours from bleeding into it.
    static constexpr int kMargin = 1;
    /// The picture with its margin, which repeats the outermost pixels so that tiles meet without a seam.
    static ImageData WithMargin(const ImageData& image);

    /// Copies a picture in, with its margin.
    AtlasRegion Add(const ImageData& image);
    /// The same for a picture that `WithMargin` has made.
    AtlasRegion AddWithMargin(const ImageData& padded);
    /// Asking counts as a use. The answer may change with the next `Add`.
    bool Holds(const AtlasRegion& region);
    /// The same, without counting as a use.
    bool Contains(const AtlasRegion& region) const { return shelves_.contains(region.shelf); }
    /// Opaque white, for plain colours.
    const AtlasRegion& White();

    /// The longest side that a picture should have, in pixels.
    int LargestSide() const;
    /// The pixels of all textures together.
    std::int64_t AllocatedPixels() const;

    /// Frees the textures that are no longer drawn, and starts afresh when the picture needs another page
    /// size.
    void BeginFrame();
    void Clear();

private:
    /// A row of small pictures or a single larger one on the shared page, or a texture that one picture
    /// fills.
    struct Shelf {
        std::uint32_t id;
        int texture;
        Cell corner;
        Cell size;
        bool isShared;
        int usedWidth = 0;
        std::int64_t lastUsedFrame = 0;

        bool Overlaps(const Shelf& other) const;
    };

    Shelf& SharedShelfFor(Cell size);
    /// The place for a new shelf whose present pictures will be missed least.
    Shelf FindRoom(Cell size) const;
    /// Forgets whatever was in its place.
    Shelf& PutUp(Shelf shelf);
    void FreeIdleTextures();
    int FittingPageSide() const;

    RenderDevice& device_;
    std::function<void()> flush_;
    int pageSide_ = 0;
    /// The shared texture, made for the first picture.
    std::optional<int> page_;
    std::unordered_map<std::uint32_t, Shelf> shelves_;
    AtlasRegion white_;
    std::int64_t frame_ = 1;
    /// Whether this frame has overwritten a picture in use, and how many frames in a row did so before it.
    bool isCrowded_ = false;
    int crowdedFrames_ = 0;
    /// What crowded scenes have added to the page's side.
    int extraSide_ = 0;
};
