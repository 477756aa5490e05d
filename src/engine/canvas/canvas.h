#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

/// The root of a tree of UI objects, drawn over the game world in sibling order. A canvas inside another is
/// drawn by its own `sortingOrder`.
class Canvas final : public Component {
public:
    /// In canvas units. The world origin of UI objects is the middle of the screen.
    static constexpr Vec2 kSize = Screen::kSize;

    /// Higher is on top; among equals, the one shown last is.
    int sortingOrder = 0;
    /// Off lets the pointer through, as if the canvas were not there.
    bool receivesInput = true;
    /// Off keeps blocking the pointer, but nothing on the canvas reacts to it.
    bool interactable = true;

    explicit Canvas(int order = 0) : sortingOrder(order) {}

    /// The active and enabled canvases, from the bottom up.
    static std::vector<Canvas*> Shown();

    static Vec2 WorldToScreen(Vec2 point) { return point + kSize / 2.0f; }
    static Vec2 ScreenToWorld(Vec2 point) { return point - kSize / 2.0f; }

    void OnEnable() override;
    void OnDisable() override;
};
