#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/object_template.h"
#include "foundation/state/state_property_ref.h"

/// Shows a stored number in its object's label.
class StateIntDisplay final : public Component {
public:
    IntStatePropertyRef StatePropertyRef;
    bool HideIfZero = false;
    /// Whether each change floats away from the label as "+3" or "-2".
    bool ChangeNotifications = false;
    TemplateOf<Label> ChangeNotificationTemplate;
    /// In canvas units, as is the height of the flight.
    Vec2 changeNotificationStartPosShift{0, 0};
    float changeNotificationsFlightDelta = 1;
    /// Seconds, for the flight and the fade together.
    float changeNotificationsFlightDuration = 1;

    void Awake() override { text_ = GetObject().Get<Label>(); }
    void Start() override;

private:
    void Apply(int oldValue, int newValue);
    void FlyNotification(long long difference);

    Ref<Label> text_;
};
