#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/internal/svg_document.h"
#include "engine/render/palette.h"
#include "engine/render/texture_atlas.h"

/// One SVG in one palette and its rasters, shared by all sprites that name it for the whole run.
class Artwork {
public:
    static Artwork& Named(const std::string& name, const Palette& palette);

    Artwork(std::string name, Palette palette) : name_(std::move(name)), palette_(std::move(palette)) {}

    const std::string& Name() const { return name_; }
    /// In SVG units; zero when the file is missing or no SVG.
    Vec2 Size();
    /// Empty when the drawing cannot be used, which is logged once.
    ImageData Rasterize(Cell pixels);
    /// What its opaque pixels cover, in shares of the view box from its lower left, judged once from a small
    /// raster and rounded outwards to whole pixels of it; nothing when it shows nothing.
    std::optional<Rect> Ink();

    /// A raster with at least about that many pixels per SVG unit, made now unless the atlas has one.
    std::optional<AtlasRegion> Raster(TextureAtlas& atlas, float pixelsPerUnit);
    /// Has the raster that `Raster` would make rasterised on the worker thread, unless it is at hand already
    /// or too small to be worth it.
    void RasterizeAhead(const TextureAtlas& atlas, float pixelsPerUnit);

private:
    struct Plan {
        /// Of the size, in half octaves.
        int step;
        Cell pixels;
    };
    Plan PlanFor(const TextureAtlas& atlas, float pixelsPerUnit);

    std::string name_;
    Palette palette_;
    std::optional<SvgDocument> document_;
    bool read_ = false;
    bool unusable_ = false;
    std::optional<std::optional<Rect>> ink_;
    /// By size step.
    std::map<int, AtlasRegion> rasters_;
};
