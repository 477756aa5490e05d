#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

class RenderDevice;

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int texture = 0;
    /// Texture coordinates of the upper left and the lower right corner.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    std::uint32_t generation = 0;
};

/// Packs pictures into a few large textures, so that a frame needs few draw calls. It makes room by
/// forgetting everything between two frames: whoever keeps a region asks `Holds` before using it again.
class TextureAtlas {
public:
    explicit TextureAtlas(RenderDevice& device);

    /// Copies a picture in, with a margin that keeps its neighbours from bleeding into it.
    AtlasRegion Add(const ImageData& image);
    bool Holds(const AtlasRegion& region) const { return region.generation == generation_; }
    /// Opaque white, for plain colours.
    const AtlasRegion& White();

    /// The longest side that a picture should have, in pixels.
    int LargestSide() const;
    /// The pixels of all textures together.
    std::int64_t AllocatedPixels() const { return allocatedPixels_; }

    /// Starts afresh when pictures that are no longer drawn cost memory or draw calls.
    void BeginFrame(int lastFrameTextureSwitches);
    void Clear();

private:
    /// A row of pictures of similar height on a shared texture.
    struct Shelf {
        int texture;
        Cell next;
        int height;
    };

    int CreateTexture(Cell size);
    Shelf& ShelfFor(Cell size);
    int FittingPageSide() const;

    RenderDevice& device_;
    std::uint32_t generation_ = 0;
    int pageSide_ = 0;
    int sharedPages_ = 0;
    std::vector<Shelf> shelves_;
    AtlasRegion white_;
    std::int64_t allocatedPixels_ = 0;
    std::int64_t filledPixels_ = 0;
    /// What the first frame after the last clearing needed.
    std::int64_t neededPixels_ = 0;
};
