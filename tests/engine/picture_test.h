#pragma once

#include <fmt/format.h>

#include <ostream>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// For tests that look at what a camera at the origin shows.
class PictureTest : public EngineTest {
protected:
    static constexpr Pixel kBlack{0, 0, 0, 255};
    static constexpr Pixel kWhite{255, 255, 255, 255};
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};

    /// A drawing of one world unit, 128 SVG units, to the side.
    Sprite Drawing(const std::string& name, const std::string& shapes) const {
        WriteResource(name + ".svg", "<svg viewBox='0 0 128 128'>" + shapes + "</svg>");
        return Sprite(name);
    }

    Sprite Block(const std::string& color) const {
        return Drawing("block" + color, "<rect width='128' height='128' fill='#" + color + "'/>");
    }

    /// Red in the upper left quarter and blue elsewhere.
    Sprite Flag() const {
        return Drawing(
            "flag",
            "<rect width='128' height='128' fill='#00f'/><rect width='64' height='64' fill='#FF0000'/>");
    }

    static SpriteRenderer& Show(const Sprite& sprite, Vec2 position, int order = 0) {
        GameObject& object = Scene::Create("Sprite");
        object.localPosition = position;
        return object.Add<SpriteRenderer>(sprite, order);
    }

    void Capture() { picture = Display::Capture(); }

    /// In the last capture.
    Pixel At(Vec2 world) const {
        const Cell screen = camera.WorldToScreen().Point(world);
        return picture.At(screen.x, picture.height - 1 - screen.y);
    }

    Camera& camera = Scene::Create("Camera").Add<Camera>();
    ImageData picture;
};
