/*
 * Flips a stored flag on a click and redraws on the flag's change event, so the image also follows
 * changes made elsewhere.
 */
#include "ui/widgets/toggle_image_button.h"

#include "engine/scene/game_object.h"

void ToggleImageButton::Awake() {
    image_ = GetObject().Get<Image>();
    if (!button) button = GetObject().Get<Button>();
    auto& flag = state.StateProperty();
    button->onClick.Subscribe(*this, [&flag] { flag.SetValue(!flag.Value()); });
    flag.OnChangeNoParams.Subscribe(*this, [this] { Refresh(); });
}

void ToggleImageButton::Refresh() {
    image_->sprite = state.StateProperty().Value() ? OnImage : OffImage;
}
