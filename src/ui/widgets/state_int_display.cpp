/*
 * Shows a stored number in a label and can send a change flying off as a signed note. `Start`
 * applies the present value as both old and new, so the first display sends no note.
 */
#include "ui/widgets/state_int_display.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

void StateIntDisplay::Start() {
    auto& number = StatePropertyRef.StateProperty();
    number.OnChange.Subscribe(*this, [this](int oldValue, int newValue) { Apply(oldValue, newValue); });
    Apply(number.Value(), number.Value());
}

void StateIntDisplay::Apply(int oldValue, int newValue) {
    GetObject().SetActive(!HideIfZero || newValue != 0);
    const std::string shown = std::to_string(newValue);
    if (text_->text == shown) return;
    text_->text = shown;
    if (ChangeNotifications && oldValue != newValue) {
        // Widened before subtracting: from -2000000000 to 2000000000 the difference is 4000000000,
        // too large for a 32-bit int.
        FlyNotification(static_cast<long long>(newValue) - oldValue);
    }
}

void StateIntDisplay::FlyNotification(long long difference) {
    Label& note = ChangeNotificationTemplate.Instantiate({.parent = &GetObject()});
    GameObject& object = note.GetObject();
    object.localPosition = changeNotificationStartPosShift;
    note.text = fmt::format("{:+}", difference);

    const float rise = difference > 0 ? changeNotificationsFlightDelta : -changeNotificationsFlightDelta;
    // Flight and fade take half the duration each; for 1 second at a time scale of 2 that is 1
    // scaled second, or half a real one.
    const float stepSec = changeNotificationsFlightDuration * 0.5f * Time::Scale();
    Sequence(object)
        .Append(Tweens::MoveY(object, object.Position().y + rise, stepSec).SetEase(Ease::OutQuint))
        .Append(Tweens::Fade(note, 0, stepSec).SetEase(Ease::OutQuint))
        .AppendCallback([&object] { object.Destroy(); });
}
