#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

class Image;
class RectTransform;

/// Which point of its target the hand touches.
enum class TutorialHandOriendtation { Center, Bottom, Top };

/// The tutorial's pointing hand, with its fingertip on its object's position. It never stops the pointer.
class TutorialHand final : public Component {
public:
    /// Each holds an image of the hand, drawn for that placement.
    Ref<GameObject> Top;
    Ref<GameObject> Bottom;
    Ref<GameObject> Center;
    /// Where a picture is drawn, as boxes in fractions of its rectangle, so that the hand can be kept off the
    /// texts around its target. Empty for the whole rectangle.
    std::vector<Rect> Shape;

    /// Shows the picture for that placement alone.
    void SetData(TutorialHandOriendtation orient);
    /// The picture shown, or null.
    Image* ActiveImage() const;
    /// Where the picture covers a text under `root`, other than those of `target`, moves the hand to the
    /// nearest pose that covers none and stays on the screen: further along the target's edge, turned about
    /// the fingertip, mirrored, or reaching over to the opposite edge. Where there is none, it stays.
    void MoveOffTexts(const GameObject& root, const RectTransform& target);

    void Awake() override;
};
