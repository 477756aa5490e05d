#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Beside the follow camera. A level that fits between the HUD and the banner is shown whole, and the camera
/// stays still; a taller one scrolls so that the hero, the rows round him and the goal when it fits beside
/// them stay clear of them.
/// Across, it centres a level that fits and pans over a wider one only as far as its outer walls.
class LevelFraming final : public Component {
public:
    /// What the HUD, its buttons and the banner leave free of the screen, in screen units.
    static const Rect kClearArea;

    /// The lowest and the highest world height of the level in play that the camera shows in the clear area:
    /// at its one place for a level that is shown whole, and over its scrolling for a taller one. Nothing
    /// without a level.
    static std::optional<Vec2> ClearHeights(float fieldOfView);
    /// The part of the world that the camera shows of the level in play in the clear area, at one or another
    /// of the places that it may take: across as far as it pans, and up and down as `ClearHeights`. What lies
    /// wholly inside is seen whole at some place, being smaller than the clear area. Nothing without a level.
    static std::optional<Rect> ClearReach(float fieldOfView);
    /// The lowest and the highest height of the camera's centre over the level in play, as x and y: one
    /// height twice for a level that is shown whole. Nothing without a level.
    static std::optional<Vec2> CameraHeights(float fieldOfView);

    void Start() override;
    /// Before the camera moves, since the hero's height bounds where it may go.
    void Update() override;

private:
    void FrameLevel();

    /// The floor's bounds, in world units; empty while no level is framed.
    std::optional<Rect> floor_;
};
