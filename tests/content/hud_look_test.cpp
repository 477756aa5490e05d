#include <algorithm>
#include <cmath>
#include <string>

#include "content/scene/level_framing.h"
#include "driver/actions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "screens/ui_system.h"
#include "support/app_test.h"

namespace {

/// The relative luminance of a pixel, 0 for black and 1 for white.
float LuminanceOf(const Pixel& pixel) {
    const auto linear = [](std::uint8_t channel) {
        const float value = static_cast<float>(channel) / 255;
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
}

/// 1 for alike, 21 for black against white.
float ContrastOf(const Pixel& a, const Pixel& b) {
    const auto [darker, lighter] = std::minmax(LuminanceOf(a), LuminanceOf(b));
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// A plate of the HUD and the radius of its corners.
struct Plate {
    const char* name;
    float cornerRadius;
};

class HudLook : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    HudLook() {
        // The first level, for its hint of the controls.
        StartGame({{"privacy_system", false},
                   {"ads_enabled", false},
                   {"theme", GetParam()},
                   {"theme2", GetParam()}});
        Actions::Until("MoveHint");
        RunSeconds(1);
    }

    /// In pixels of the picture, rows from the top.
    static Rect PictureRectOf(const char* name) {
        const GameObject* object = UISystem::Instance().GameHudCanvas->GetObject().Find(name);
        EXPECT_TRUE(object) << name;
        const RectTransform& rect = *RectTransform::Of(*object);
        const float height = Display::PixelSize().y;
        const Vec2 lowerLeft =
            Canvas::WorldToScreen(rect.WorldPoint(Anchor::kBottomLeft)) * Display::PixelScale();
        const Vec2 upperRight =
            Canvas::WorldToScreen(rect.WorldPoint(Anchor::kTopRight)) * Display::PixelScale();
        return {{lowerLeft.x, height - upperRight.y}, {upperRight.x, height - lowerLeft.y}};
    }

    /// Whether the pixel lies within the rounded rectangle shrunk by `inset`.
    static bool IsInside(Cell pixel, const Rect& rect, float cornerRadius, float inset) {
        const Vec2 centre = Vec2(pixel) + 0.5f;
        const Vec2 core = glm::clamp(centre, rect.min + cornerRadius, rect.max - cornerRadius);
        return glm::distance(centre, core) <= cornerRadius - inset;
    }
};

TEST_P(HudLook, ThePlatesHideTheLevelAndStandOutFromIt) {
    const ImageData shown = Display::Capture();
    Camera::Main()->SetEnabled(false);
    const ImageData bare = Display::Capture();

    constexpr float kOutline = 4;
    for (const Plate& plate : {Plate{"Stars", 28}, Plate{"Coins", 28}, Plate{"MoveHint", 30}}) {
        const Rect rect = PictureRectOf(plate.name);
        int showingThrough = 0;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
                if (IsInside({x, y}, rect, plate.cornerRadius, kOutline) && shown.At(x, y) != bare.At(x, y))
                    ++showingThrough;
            }
        }
        EXPECT_EQ(showingThrough, 0) << plate.name << ": pixels where the level shows through";

        // From the backdrop just beside the plate inward, something must stand out from that backdrop.
        const Vec2 centre = (rect.min + rect.max) / 2.0f;
        const Vec2 half = (rect.max - rect.min) / 2.0f;
        for (const Vec2& side : {Vec2{-0.4f, -1}, Vec2{0, -1}, Vec2{0.4f, -1}, Vec2{-0.4f, 1}, Vec2{0, 1},
                                 Vec2{0.4f, 1}, Vec2{1, 0}}) {
            const Vec2 inward = -Vec2(side.x == 1 ? 1 : 0, side.y);
            const Vec2 edge = centre + side * half;
            const Cell outside(edge - inward * 12.0f);
            float strongest = 1;
            for (float step = 0; step <= 24; ++step) {
                const Cell pixel(Vec2(outside) + inward * step);
                strongest = std::max(strongest,
                                     ContrastOf(shown.At(outside.x, outside.y), shown.At(pixel.x, pixel.y)));
            }
            EXPECT_GE(strongest, 3) << plate.name << " melts into the backdrop towards " << side.x << ", "
                                    << side.y;
        }
    }
}

TEST_P(HudLook, NothingOfTheLevelShowsAboveOrBelowTheClearArea) {
    // What the camera draws, the maze of a taller level among it, stays out of the rows of the HUD.
    const ImageData shown = Display::Capture();
    Camera::Main()->SetEnabled(false);
    const ImageData bare = Display::Capture();

    const Rect clear{LevelFraming::kClearArea.min * Display::PixelScale(),
                     LevelFraming::kClearArea.max * Display::PixelScale()};
    const int height = Display::PixelSize().y;
    int showing = 0;
    for (int y = 0; y < height; ++y) {
        // Rows from the top; those that reach into the clear area are the level's.
        if (static_cast<float>(height - y) > clear.min.y && static_cast<float>(height - y - 1) < clear.max.y)
            continue;
        for (int x = 0; x < Display::PixelSize().x; ++x) showing += shown.At(x, y) != bare.At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(showing, 0) << "pixels of the level around the HUD";
}

INSTANTIATE_TEST_SUITE_P(Themes, HudLook,
                         testing::Values("nature", "candy", "morra1", "morra2", "morra3", "morra4", "cloud",
                                         "abstract", "monster"),
                         [](const auto& info) { return info.param; });

}  // namespace
