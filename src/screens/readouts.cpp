/*
 * Connects stored numbers and star counts to what the screen draws. Each number binding names its
 * label or badge as the owner and also captures it by reference, so the callback must not outlive
 * that owner.
 */
#include "screens/readouts.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "foundation/state/state_property.h"
#include "screens/notification_alert.h"
#include "screens/ui_utils.h"

void BindNumber(Label& label, IntStateProperty& number) {
    number.Bind(label, [&label](int value) { label.text = std::to_string(value); });
}

void BindNumber(NotificationAlert& badge, IntStateProperty& number) {
    number.Bind(badge, [&badge](int value) { badge.SetValue(value); });
}

void ShowStars(std::initializer_list<Ref<Image>> stars, int count) {
    const UIUtils& sprites = UIUtils::Instance();
    // The count drops by one per star: with 2 for three stars the tests see 2, 1 and 0, which
    // gives on, on, off.
    for (const Ref<Image>& star : stars) star->sprite = count-- > 0 ? sprites.StarOn : sprites.StarOff;
}
