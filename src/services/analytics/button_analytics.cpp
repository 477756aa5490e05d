/*
 * Puts itself in front of a button's click handlers on waking, so that a click is logged and
 * sounded before they run.
 */
#include "services/analytics/button_analytics.h"

#include <utility>

#include "config/rc_base.h"
#include "engine/canvas/button.h"
#include "engine/scene/game_object.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/audio/audio_system.h"
#include "ui/widgets/animated_button.h"

void ButtonAnalytics::Awake() {
    const GameObject& object = GetObject();
    btnName_ = (object.Parent() ? object.Parent()->name : "") + ": " + object.name;
    if (auto* button = object.TryGet<Button>()) Intercept(button->onClick, buttonHandlers_);
    if (auto* button = object.TryGet<AnimatedButton>()) Intercept(button->onClick, animatedButtonHandlers_);
}

void ButtonAnalytics::Intercept(Event<>& clickEvent, Event<>& handlers) {
    // Only the handlers subscribed so far are taken over; later ones run beside OnClick. The
    // closure refers to the member that holds them, so each event needs its own.
    handlers = std::exchange(clickEvent, {});
    clickEvent.Subscribe(*this, [this, &handlers] { OnClick(handlers); });
}

void ButtonAnalytics::OnClick(const Event<>& handlers) {
    try {
        VantrelAnalytics::ButtonPressed(btnName_);
        if (ClickSound && RCBase::conf().audio_ui_click) AudioSystem::Play("ui_button_click");
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("ButtonAnalytics", failure);
    }
    // Outside the try, so a failure in logging or sound does not swallow the click.
    handlers.Raise();
}
