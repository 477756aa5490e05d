#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"

/// Where a new UI object goes in its parent, in canvas units.
struct Box {
    /// Of the pivot, from the anchor.
    Vec2 position = {0, 0};
    Vec2 size = {100, 100};
    Vec2 anchor = Anchor::kCentre;
    Vec2 pivot = Anchor::kCentre;
};

/// Gives an object a rectangle.
RectTransform& SetBox(GameObject& object, const Box& box);

// Each of these adds a last child.
GameObject& AddBox(GameObject& parent, std::string name, const Box& box);
GameObject& AddStretched(GameObject& parent, std::string name, Insets insets = {});
Image& AddImage(GameObject& parent, std::string name, const Box& box, Sprite sprite, Color tint = {});
/// A plain or rounded area of one colour.
Image& AddImage(GameObject& parent, std::string name, const Box& box, Color color, float cornerRadius = 0);
Label& AddLabel(GameObject& parent, std::string name, const Box& box, std::string text,
                const TextStyle& style = {});
