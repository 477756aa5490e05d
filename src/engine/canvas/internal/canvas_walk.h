#pragma once

#include <functional>
#include <span>

#include "engine/canvas/canvas_element.h"
#include "engine/render/screen.h"

class Canvas;
class GameObject;

/// One active object of a canvas, with all that its ancestors pass on to it.
struct CanvasNode {
    GameObject* object = nullptr;
    DrawContext context;
    /// In screen units.
    Rect clip;
    bool blocksPointer = true;
    /// Its enabled elements; valid during the visit.
    std::span<CanvasElement* const> elements;

    /// The upright bounds of its rectangle, in screen units.
    Rect ScreenBounds() const;
    /// The part of those inside the clip; its size is not positive when nothing is.
    Rect VisibleBounds() const;
    /// Whether it is faded out or scaled to nothing, and so is everything below it.
    bool IsHidden() const;
};

/// Whether the swelling and shrinking of pressed controls counts. `AheadAtRest` walks a canvas that is about
/// to be shown as it would be at rest: its objects active by their own flag, and nothing faded out.
enum class Pose { AsDrawn, AtRest, AheadAtRest };

/// Visits the objects of a canvas in draw order, leaving out the canvases inside it. The visitor must not
/// change the tree. `area`, in screen units, is what is drawn into: the screen, or the window around it, into
/// which clips that reach the screen's edge go on.
void WalkCanvas(const Canvas& canvas, Pose pose, const std::function<void(const CanvasNode&)>& visit,
                const Rect& area = Screen::kRect);
