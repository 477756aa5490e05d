#pragma once

#include "engine/scene/game_object.h"

class Image;

/// Which point of its target the hand touches.
enum class TutorialHandOriendtation { Center, Bottom, Top };

/// The tutorial's pointing hand, with its fingertip on its object's position. It never stops the pointer.
class TutorialHand final : public Component {
public:
    /// Each holds an image of the hand, drawn for that placement.
    Ref<GameObject> Top;
    Ref<GameObject> Bottom;
    Ref<GameObject> Center;

    /// Shows the picture for that placement alone.
    void SetData(TutorialHandOriendtation orient);
    /// The picture shown, or null.
    Image* ActiveImage() const;

    void Awake() override;
};
