#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "foundation/bootstrap/singleton.h"

/// Puts one of the theme's decorations on each side of every level, where it keeps clear of the HUD and of
/// the level's other decorations; one that finds no such cell on its side is left out, and so is one of the
/// level's own decorations that the camera never shows whole between the HUD's boards.
class BackgroundPlacer : public Singleton<BackgroundPlacer> {
public:
    /// Kept between a decoration and anything it must keep clear of, for its swaying and bobbing, in world
    /// units.
    static constexpr float kAir = 0.25f;
    /// How far the swaying of one of the level's own decorations on its root carries the corners of its
    /// drawing up or down beyond where they are at rest, in world units.
    static constexpr float kSway = 0.05f;

    /// From the outermost floor cells.
    int CellPadding = 2;
    /// The lowest and the highest world height that the HUD leaves in view for the level in play, as x and y;
    /// without it, or when it gives nothing, decorations go at any height.
    std::function<std::optional<Vec2>()> ClearHeights;
    /// The part of the world that the camera shows between the HUD's boards, at one or another of the places
    /// that it may take; without it, or when it gives nothing, the level's own decorations are all kept.
    std::function<std::optional<Rect>()> ClearReach;

    void Place() const;
    /// On a random cell of that range, upper ends excluded; it goes away with the level.
    static GameObject& AddPrefab(int xMin, int xMax, int yMin, int yMax);
    /// What the object's drawings cover; nothing when it shows none.
    static std::optional<Rect> DrawnBounds(const GameObject& object);
    /// What the object's drawings show of their pictures, their transparent margins left out; nothing when
    /// it shows none.
    static std::optional<Rect> InkBounds(const GameObject& object);

    void Start() override;
};
