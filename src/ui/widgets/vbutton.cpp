/*
 * Gives a button its analytics component at start, unless its object already has one.
 */
#include "ui/widgets/vbutton.h"

#include "engine/scene/game_object.h"
#include "services/analytics/button_analytics.h"

void VbuttonColor::Start() {
    if (!GetObject().TryGet<ButtonAnalytics>()) GetObject().Add<ButtonAnalytics>();
}

void Vbutton::Start() {
    transition = Transition::Animation;
    VbuttonColor::Start();
}
