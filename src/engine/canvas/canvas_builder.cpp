/*
 * Creates UI objects from code. The image and label helpers go through AddBox, which adds the
 * child and has SetBox place it before the drawn component is added; they return that component,
 * whose GetObject leads back to the new object.
 */
#include "engine/canvas/canvas_builder.h"

#include <utility>

// Reuses a rectangle the object already has, so a second call moves and resizes it. Both anchors
// get the same point, so the box keeps its size whatever the parent's is.
RectTransform& SetBox(GameObject& object, const Box& box) {
    RectTransform* existing = RectTransform::Of(object);
    RectTransform& rect = existing ? *existing : object.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = box.anchor;
    rect.pivot = box.pivot;
    rect.sizeDelta = box.size;
    object.localPosition = box.position;
    return rect;
}

GameObject& AddBox(GameObject& parent, std::string name, const Box& box) {
    return SetBox(parent.AddChild(std::move(name)), box).GetObject();
}

GameObject& AddStretched(GameObject& parent, std::string name, Insets insets) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>().Stretch(insets);
    return object;
}

Image& AddImage(GameObject& parent, std::string name, const Box& box, Sprite sprite, Color tint) {
    return AddBox(parent, std::move(name), box).Add<Image>(std::move(sprite), tint);
}

Image& AddImage(GameObject& parent, std::string name, const Box& box, Color color, float cornerRadius) {
    return AddBox(parent, std::move(name), box).Add<Image>(color, cornerRadius);
}

Label& AddLabel(GameObject& parent, std::string name, const Box& box, std::string text,
                const TextStyle& style) {
    return AddBox(parent, std::move(name), box).Add<Label>(std::move(text), style);
}
