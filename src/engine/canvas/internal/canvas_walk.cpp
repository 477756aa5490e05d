/*
 * Goes through the tree of one canvas, parents before children, and hands each object to the
 * visitor with the transform, tint, clip and pointer blocking built up on the way down. Enter
 * derives a node from its parent's, visits it and then descends. Hidden nodes are visited too;
 * testing for them is left to the visitor.
 */
#include "engine/canvas/internal/canvas_walk.h"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"

namespace {

constexpr float kFaintestAlpha = 0.004f;
constexpr float kSmallestArea = 1e-6f;

class Walk {
public:
    Walk(const Canvas& canvas, Pose pose, const std::function<void(const CanvasNode&)>& visit,
         const Rect& area)
        : canvas_(canvas), pose_(pose), visit_(visit), area_(area) {}

    void Enter(GameObject& object, const CanvasNode& parent) {
        if (!GatherElements(object)) return;
        BranchStyle style{.tint = parent.context.tint, .blocksPointer = parent.blocksPointer};
        for (const CanvasElement* element : elements_) element->Style(style);

        const Rect rect = RectTransform::LocalRectOf(object);
        Affine toScreen = parent.context.toScreen * object.LocalToParent();
        if (pose_ == Pose::AsDrawn && style.scale != 1) {
            // The shift keeps the middle in place: with the centre at 50 and a scale of 0.9 it is
            // 5, and 50 * 0.9 + 5 is 50 again.
            toScreen = toScreen * Affine::From(rect.Centre() * (1 - style.scale), 0, Vec2(style.scale));
        }
        // Has to follow the styles, so that a group standing at alpha 0 does not hide a canvas
        // that is about to be shown.
        if (pose_ == Pose::AheadAtRest) style.tint.a = 1;
        // One list of elements serves the whole walk: the children refill it, which is why a
        // node's span holds only until its visit ends.
        CanvasNode node{&object, {toScreen, rect, style.tint}, parent.clip, style.blocksPointer, elements_};
        if (style.clips) {
            // What reaches the screen's edge is cut off at the window's.
            const Rect widened = Screen::Widened(node.ScreenBounds(), area_);
            // Intersecting with the parent's clip means that a nested one can only narrow it. Two
            // that lie apart give a minimum above the maximum, and VisibleBounds then has a size
            // that is not positive.
            node.clip = {glm::max(widened.min, parent.clip.min), glm::min(widened.max, parent.clip.max)};
        }

        visit_(node);
        for (GameObject* child : object.Children()) {
            if (pose_ == Pose::AheadAtRest ? child->ActiveSelf() : child->ActiveInHierarchy())
                Enter(*child, node);
        }
    }

private:
    /// False for the root of another canvas.
    bool GatherElements(const GameObject& object) {
        elements_.clear();
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            // Comes before the test for enabled components, so a disabled inner canvas closes off
            // its branch as well.
            if (typeid(component) == typeid(Canvas) && &component != &canvas_) return false;
            if (!(pose_ == Pose::AheadAtRest ? component.Enabled() : component.IsActiveAndEnabled()))
                continue;
            if (auto* element = dynamic_cast<CanvasElement*>(&component)) elements_.push_back(element);
        }
        return true;
    }

    const Canvas& canvas_;
    Pose pose_;
    const std::function<void(const CanvasNode&)>& visit_;
    Rect area_;
    std::vector<CanvasElement*> elements_;
};

}  // namespace

Rect CanvasNode::ScreenBounds() const {
    const Vec2 size = context.rect.Size();
    return Rect::Around(
        context.toScreen.Point(context.rect.Centre()),
        glm::abs(context.toScreen.xAxis * size.x) + glm::abs(context.toScreen.yAxis * size.y));
}

Rect CanvasNode::VisibleBounds() const {
    const Rect bounds = ScreenBounds();
    return {glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};
}

bool CanvasNode::IsHidden() const {
    const Affine& toScreen = context.toScreen;
    const float area = toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x;
    // The negation also hides a transform whose area is not a number.
    return context.tint.a < kFaintestAlpha || !(std::abs(area) > kSmallestArea);
}

void WalkCanvas(const Canvas& canvas, Pose pose, const std::function<void(const CanvasNode&)>& visit,
                const Rect& area) {
    GameObject& root = canvas.GetObject();
    CanvasNode screen;
    screen.clip = area;
    screen.context.toScreen.origin = Canvas::WorldToScreen({0, 0});
    // Enter applies the root's own transform, so only its parent's is added here.
    if (root.Parent()) screen.context.toScreen = screen.context.toScreen * root.Parent()->LocalToWorld();
    Walk(canvas, pose, visit, area).Enter(root, screen);
}
