/*
 * Runs the canvases' part of a frame: input goes to one shared router, Arrange sizes each shown
 * canvas, and Draw walks them from the bottom up, node by node. Arranging has to come before
 * drawing, which takes the rectangles as they are. RasterizeAhead makes a similar walk for
 * canvases about to be shown.
 */
#include "engine/canvas/canvas_system.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/canvas_walk.h"
#include "engine/canvas/internal/pointer_router.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

namespace CanvasSystem {
namespace {

/// How far a text or a shadow may reach out of its rectangle and still be drawn at the edge of a clip.
constexpr float kOverhang = 100;

PointerRouter router;

// Skipping a node leaves its children alone: the walk still visits them, and each is tested for
// itself. With a clip that starts at x = 500, a rectangle ending at 420 is still drawn, one ending
// at 380 is not.
void DrawNode(SpriteBatch& batch, const CanvasNode& node) {
    const Rect reach{node.clip.min - kOverhang, node.clip.max + kOverhang};
    if (node.elements.empty() || node.IsHidden() || !node.ScreenBounds().Overlaps(reach)) return;
    batch.PushClip(node.clip);
    for (CanvasElement* element : node.elements) {
        if (batch.DrawsBars()) {
            element->DrawBars(batch, node.context);
        } else {
            element->Draw(batch, node.context);
        }
    }
    batch.PopClip();
}

}  // namespace

void Arrange(GameObject& branch) {
    // By index: arranging may activate an object, whose hooks may add to the tree.
    for (std::size_t i = 0; i < branch.Children().size(); ++i) {
        GameObject& child = *branch.Children()[i];
        // A canvas inside is left out here; the frame's Arrange reaches it through the list of
        // shown canvases.
        if (child.ActiveSelf() && !child.TryGet<Canvas>()) Arrange(child);
    }
    for (std::size_t i = 0; i < branch.Components().size(); ++i) {
        auto* element = dynamic_cast<CanvasElement*>(branch.Components()[i].get());
        if (element && element->Enabled()) element->Arrange();
    }
}

void RasterizeAhead(std::vector<Ref<Canvas>> canvases, bool isUrgent) {
    // The lambda owns the list, as it can run after this function has returned; a reference that
    // is empty by then is skipped.
    const auto draw = [canvases = std::move(canvases)](SpriteBatch& batch) {
        batch.SetView({});
        for (const Ref<Canvas>& root : canvases) {
            if (!root) continue;
            // WalkCanvas stops at a canvas inside another, so each one found gets a walk of its
            // own.
            for (const Canvas* inner : root->GetObject().FindAllInChildren<Canvas>()) {
                if (!inner->Enabled()) continue;
                WalkCanvas(*inner, Pose::AheadAtRest, [&batch](const CanvasNode& node) {
                    // Text is quick to make in the frame, and has a cache of its own.
                    for (CanvasElement* element : node.elements) {
                        if (!dynamic_cast<Label*>(element)) element->Draw(batch, node.context);
                    }
                });
            }
        }
    };
    RasterAhead::Ask(draw, isUrgent);
}

void SetPointerCover(std::function<bool(Vec2)> covers) {
    router.covers = std::move(covers);
}

void DispatchInput() {
    Log::Guarded([] { router.Dispatch(); });
}

void Arrange() {
    for (const Canvas* canvas : Canvas::Shown()) Log::Guarded([canvas] { Arrange(canvas->GetObject()); });
}

void Draw(SpriteBatch& batch, int lowestOrder, int highestOrder) {
    batch.SetView({});
    for (const Canvas* canvas : Canvas::Shown()) {
        // An inner canvas is judged by its own order, whatever its parent's is.
        if (canvas->sortingOrder < lowestOrder || canvas->sortingOrder > highestOrder) continue;
        WalkCanvas(
            *canvas, Pose::AsDrawn, [&batch](const CanvasNode& node) { DrawNode(batch, node); },
            batch.Area());
    }
}

}  // namespace CanvasSystem
