#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"

class GameObject;
struct ImGuiIO;

/// Whether the object is on a canvas that is drawn over the widgets.
bool LiesOverGui(const GameObject* object);

/// Hands the engine's keyboard and one finger to the widget library.
class GuiInput {
public:
    static void Configure(ImGuiIO& io);
    /// `scale` is pixels per screen unit.
    void Feed(ImGuiIO& io, float scale);

    /// The finger that is pressing the widgets, or null.
    const Finger* Pressing() const;
    /// In screen units; nothing where a canvas lies over the widgets.
    std::optional<Vec2> Pointer() const { return pointer_; }

private:
    void FollowPointer();

    std::optional<std::int64_t> fingerId_;
    std::optional<Vec2> pointer_;
};
