/*
 * Answers what can be seen and what the pointer would meet. The shown canvases are walked from the
 * bottom up in their resting pose, so later finds lie on top: Find and HitTest overwrite their
 * result until the last match is left.
 */
#include "engine/canvas/canvas_query.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_walk.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handler.h"

namespace CanvasQuery {
namespace {

std::optional<VisibleItem> Describe(const CanvasNode& node) {
    const Rect bounds = node.VisibleBounds();
    if (node.IsHidden() || bounds.Size().x <= 0 || bounds.Size().y <= 0) return std::nullopt;

    VisibleItem item{node.object->name, "", false, bounds.Centre(), node.object};
    bool fadedOut = false;
    // Each label or image sets the flag anew, so the last of them decides. An object with neither
    // stays unfaded and is listed, as a bare container is.
    for (const CanvasElement* element : node.elements) {
        if (const auto* label = dynamic_cast<const Label*>(element)) {
            fadedOut = label->color.a <= 0;
            if (!fadedOut) item.text = label->PlainText();
        } else if (const auto* image = dynamic_cast<const Image*>(element)) {
            fadedOut = image->color.a <= 0;
        } else if (const auto* handler = dynamic_cast<const PointerHandler*>(element)) {
            item.isButton |= handler->IsClickable();
        }
    }
    // A clear button is a touch area over something else that shows.
    return fadedOut && !item.isButton ? std::nullopt : std::optional(item);
}

// Fading plays no part, so a clear object can still be hit. The last test takes the point back
// into the object's own space: a square 100 wide, turned by 45 degrees, has upright bounds about
// 141 wide, and their corners must not count as hits.
bool IsHit(const CanvasNode& node, Vec2 screenPoint) {
    return node.blocksPointer && std::ranges::any_of(node.elements, &CanvasElement::BlocksPointer) &&
           node.VisibleBounds().Contains(screenPoint) &&
           node.context.rect.Contains(node.context.toScreen.Inverse().Point(screenPoint));
}

}  // namespace

std::vector<VisibleItem> Visible() {
    std::vector<VisibleItem> items;
    for (const Canvas* canvas : Canvas::Shown()) {
        WalkCanvas(*canvas, Pose::AtRest, [&items](const CanvasNode& node) {
            if (auto item = Describe(node)) items.push_back(std::move(*item));
        });
    }
    // Comes after the walk, so that appended widgets win over canvas objects in Find.
    OnCollect().Raise(items);
    return items;
}

std::optional<VisibleItem> Find(std::string_view nameOrText) {
    std::optional<VisibleItem> topmost;
    for (VisibleItem& item : Visible()) {
        if (item.name == nameOrText || (!item.text.empty() && item.text == nameOrText))
            topmost = std::move(item);
    }
    return topmost;
}

GameObject* HitTest(Vec2 screenPoint) {
    GameObject* topmost = nullptr;
    for (const Canvas* canvas : Canvas::Shown()) {
        if (!canvas->receivesInput) continue;
        WalkCanvas(*canvas, Pose::AtRest, [&](const CanvasNode& node) {
            if (IsHit(node, screenPoint)) topmost = node.object;
        });
    }
    return topmost;
}

Event<std::vector<VisibleItem>&>& OnCollect() {
    static Event<std::vector<VisibleItem>&> event;
    return event;
}

}  // namespace CanvasQuery
