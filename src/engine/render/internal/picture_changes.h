#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/internal/render_device.h"

/// The triangles of one picture, kept so that the next picture can tell which pixels it must draw anew. A
/// pixel is kept when the triangles that reach it, in their order, and the texels they sample are those of
/// the picture before.
class PictureChanges {
public:
    /// One triangle as the device received it.
    struct Triangle {
        int texture;
        PixelRect clip;
        DeviceVertex corners[3];
        /// The pixels that it may reach, within its clip; empty when it reaches none.
        PixelRect reach;
    };

    /// Starts a picture of that size, and keeps the one before to compare with.
    void Begin(Cell pictureSize);
    void Add(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
             const PixelRect& clip);
    /// Leaves out the first triangles of the picture being made.
    void Conceal(int count);
    /// New texels in that part of a texture, from 0 to 1 across it. They change whatever samples them.
    void NoteUpload(int texture, const Rect& part);
    /// Makes the picture being made, or else the next one, count as new everywhere, when what the picture
    /// before left is lost.
    void Forget() {
        hasLast_ = false;
        isLost_ = true;
    }

    /// The triangles of the picture being made, in their order.
    std::span<const Triangle> Triangles() const { return triangles_; }
    /// Where the picture being made differs from the one before, as rectangles that do not overlap. All of it
    /// when there was none before, or when its size differs.
    std::vector<PixelRect> Changed();

private:
    bool IsSame(const Triangle& now, const Triangle& before) const;
    bool SamplesUpload(const Triangle& triangle) const;

    Cell size_{0, 0};
    bool hasLast_ = false;
    bool isLost_ = false;
    std::vector<Triangle> triangles_;
    std::vector<std::uint64_t> hashes_;
    std::vector<Triangle> lastTriangles_;
    std::vector<std::uint64_t> lastHashes_;
    /// Those of this picture and of the one before: a triangle of the one before may have been drawn before
    /// an upload that came later in its frame.
    struct Upload {
        int texture;
        Rect part;
    };
    std::vector<Upload> uploads_;
    std::vector<Upload> lastUploads_;
    /// Hashes of the triangles before and their places, sorted; kept to spare the allocations.
    std::vector<std::pair<std::uint64_t, std::ptrdiff_t>> places_;
};
