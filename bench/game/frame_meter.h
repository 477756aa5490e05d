#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

/// The frames that were spent on one screen.
struct FrameSeries {
    std::string name;
    /// Processor time of each: the update, the draw list and whatever had to be rasterised for it.
    std::vector<double> costsMs;
    int mostDrawCalls = 0;

    double PercentileMs(double percent) const;
};

/// Builds the draw list of every frame of the headless game, and throws it away where a graphics driver would
/// take over.
class FrameMeter : public Object {
public:
    /// `screenName` says which series a frame belongs to.
    explicit FrameMeter(std::function<std::string()> screenName);

    /// In the order of their first frames.
    const std::vector<FrameSeries>& AllSeries() const { return series_; }
    FrameSeries& Series(const std::string& name);

private:
    struct DiscardingDevice final : RenderDevice {
        Cell PictureSize() const override { return Screen::kSize; }
        int LargestTextureSide() const override { return 4096; }
        int CreateTexture(Cell) override { return textures++; }
        void Upload(int, Cell, const ImageData&) override {}
        void DestroyTexture(int) override {}
        void BeginPicture() override {}
        void DrawTriangles(int, std::span<const DeviceVertex>, std::span<const int>,
                           const PixelRect&) override {}
        ImageData ReadPicture() override { return {}; }

        int textures = 0;
    };

    void FinishFrame();

    std::function<std::string()> screenName_;
    DiscardingDevice device_;
    SpriteBatch batch_{device_};
    std::vector<FrameSeries> series_;
    double frameStartMs_;
};
