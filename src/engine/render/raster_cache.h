#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

/// Rasters kept on disk between runs, so that a drawing is rasterised once for each size it is shown at. A
/// raster is found by its fingerprint, which a changed drawing or another size changes; files that are
/// damaged, missing or of another version are made again.
namespace RasterCache {

/// The folder to keep them in, which is created when needed; empty turns the cache off. Beyond `budgetBytes`
/// the rasters used longest ago are deleted, on the worker thread.
void SetFolder(const std::filesystem::path& folder, std::int64_t budgetBytes = std::int64_t{256} << 20);

/// Of a drawing's text and the size of its raster, in pixels.
std::uint64_t Fingerprint(std::string_view text, Cell pixels);

/// The raster stored under that fingerprint, if one is there whole and of that size.
std::optional<ImageData> Find(std::uint64_t fingerprint, Cell size);
/// Stores it on the worker thread.
void Keep(std::uint64_t fingerprint, ImageData image);

/// On the worker thread, reads the raster of that size, with its margin, or has `rasterize` make it and keeps
/// it; then holds it in memory for `TakeAhead` while there is room. Nothing is done for one that is held or
/// on its way.
void RasterizeAhead(std::uint64_t fingerprint, Cell size, std::function<ImageData()> rasterize);
/// The raster made ahead under that fingerprint, once; it is waited for when it is still on its way. Nothing
/// when none was asked for, or when it made room for later ones.
std::optional<ImageData> TakeAhead(std::uint64_t fingerprint);
/// Drops the held rasters asked for before that time on the real-time clock, in seconds; they stay on disk.
void ForgetAheadAskedBefore(double seconds);
/// Whether rasters asked for ahead are still being made.
bool IsRasterizingAhead();

}  // namespace RasterCache
