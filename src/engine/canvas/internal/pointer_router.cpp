/*
 * Follows one press from touch to release and then deals with hovering and the wheel. The object
 * hit at the start is kept with its handler, a long enough movement may pass the press to another
 * handler, and the release decides whether it was a click. Handlers are looked up from the hit
 * object upwards.
 */
#include "engine/canvas/internal/pointer_router.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/input/input.h"

namespace {

/// In screen units.
constexpr float kDragThreshold = 14;

/// The nearest handler on the object or above it, within its canvas, that passes the test.
template <class Test>
PointerHandler* HandlerFor(const GameObject* object, Test test) {
    // The canvas object's own components are still searched before the walk ends.
    for (; object; object = object->TryGet<Canvas>() ? nullptr : object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && std::invoke(test, *handler)) return handler;
        }
    }
    return nullptr;
}

// Applied after the search, so a handler that is switched off ends it and nothing further up gets
// the press.
PointerHandler* IfInteractive(PointerHandler* handler) {
    return handler && handler->CanInteract() ? handler : nullptr;
}

PointerHandler* PressHandlerFor(const GameObject* object) {
    return IfInteractive(HandlerFor(object, &PointerHandler::TakesPresses));
}

}  // namespace

void PointerRouter::Dispatch() {
    for (const Finger& finger : Input::Fingers()) {
        // Other fingers are ignored while a press is held.
        if (finger.phase == TouchPhase::Began && (!press_ || press_->fingerId == finger.id)) {
            Begin(finger);
        } else if (press_ && press_->fingerId == finger.id) {
            finger.phase == TouchPhase::Ended ? End(finger) : Move(finger);
        }
    }
    FollowMouse();
}

GameObject* PointerRouter::ObjectAt(Vec2 screenPoint) const {
    return covers && covers(screenPoint) ? nullptr : CanvasQuery::HitTest(screenPoint);
}

void PointerRouter::Begin(const Finger& finger) {
    GameObject* hit = ObjectAt(finger.position);
    press_.reset();
    if (!hit) return;
    // The press is kept even without a handler, because a drag may still find one above the hit
    // object.
    press_ = {finger.id, hit, PressHandlerFor(hit)};
    if (press_->handler) press_->handler->OnPointerDown(Canvas::ScreenToWorld(finger.position));
}

void PointerRouter::Move(const Finger& finger) {
    Vec2 delta = finger.delta;
    const Vec2 travel = finger.position - finger.startPosition;
    // Measured from the start of the touch: a travel of (10, 10) is about 14.1 long and just
    // enough.
    if (!press_->dragging && glm::length(travel) > kDragThreshold) {
        const auto takesDrag = [travel](const PointerHandler& handler) { return handler.TakesDrag(travel); };
        if (PointerHandler* dragged = IfInteractive(HandlerFor(press_->hit.Get(), takesDrag))) {
            const Ref<PointerHandler> pressed = std::exchange(press_->handler, dragged);
            // The handler that loses the press is released here and gets no click later.
            if (pressed && pressed.Get() != dragged) pressed->OnPointerUp();
            press_->dragging = true;
            // The first step covers the whole travel, so the drag does not lag behind by the
            // threshold.
            delta = travel;
        }
    }
    // Asked again for each step, since the handler may have been switched off during the drag.
    if (press_->dragging && IfInteractive(press_->handler.Get())) {
        press_->handler->OnDrag(Canvas::ScreenToWorld(finger.position), delta);
    }
}

void PointerRouter::End(const Finger& finger) {
    // The last movement may come with the release.
    if (finger.delta != Vec2{0, 0}) Move(finger);
    // `press_` is already empty when the handlers are called.
    const Press press = *std::exchange(press_, std::nullopt);
    if (!press.handler) return;
    press.handler->OnPointerUp();
    // The release may be over another object, as long as that leads to the same handler.
    if (!press.dragging && PressHandlerFor(ObjectAt(finger.position)) == press.handler.Get()) {
        press.handler->OnClick();
    }
}

void PointerRouter::FollowMouse() {
    const Vec2 position = Input::MousePosition();
    const bool moved = std::exchange(lastMousePosition_, position) != position;
    // While something is hovered, a resting mouse is still checked, because the object may move
    // away or be switched off.
    if (!moved && !hovered_ && Input::WheelDelta() == 0) return;

    const GameObject* hit = ObjectAt(position);
    // Nothing counts as hovered during a drag, so the handler hovered before is told that the
    // pointer left.
    PointerHandler* under = press_ && press_->dragging ? nullptr : PressHandlerFor(hit);
    if (const Ref<PointerHandler> left = std::exchange(hovered_, under); left.Get() != under) {
        if (left) left->OnHover(false);
        if (under) under->OnHover(true);
    }
    if (Input::WheelDelta() == 0) return;
    if (auto* wheeled = IfInteractive(HandlerFor(hit, &PointerHandler::TakesWheel))) {
        wheeled->OnWheel(Input::WheelDelta());
    }
}
