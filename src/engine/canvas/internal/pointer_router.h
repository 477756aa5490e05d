#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/canvas/pointer_handler.h"

struct Finger;

/// Turns fingers and the mouse into calls on pointer handlers. It follows one finger at a time, so that two
/// buttons are never pressed together.
class PointerRouter {
public:
    /// Where something above the canvases has the pointer.
    std::function<bool(Vec2)> covers;

    void Dispatch();

private:
    struct Press {
        std::int64_t fingerId = 0;
        Ref<GameObject> hit;
        Ref<PointerHandler> handler;
        bool dragging = false;
    };

    GameObject* ObjectAt(Vec2 screenPoint) const;
    void Begin(const Finger& finger);
    void Move(const Finger& finger);
    void End(const Finger& finger);
    void FollowMouse();

    std::optional<Press> press_;
    Ref<PointerHandler> hovered_;
    Vec2 lastMousePosition_{0, 0};
};
