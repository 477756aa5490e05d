#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "foundation/state/state_property_ref.h"

/// A button that flips a stored flag and shows it in its object's image.
class ToggleImageButton final : public Component {
public:
    Sprite OnImage;
    Sprite OffImage;
    BoolStatePropertyRef state;
    /// That of its own object when unset.
    Ref<Button> button;

    void Awake() override;
    void Start() override { Refresh(); }

private:
    void Refresh();

    Ref<Image> image_;
};
