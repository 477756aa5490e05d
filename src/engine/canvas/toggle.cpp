/*
 * Flips a state, shows it through two optional children, and only then tells the listeners, who
 * are not called when nothing changed.
 */
#include "engine/canvas/toggle.h"

#include <utility>

void Toggle::SetIsOn(bool isOn) {
    if (std::exchange(isOn_, isOn) == isOn) return;
    ShowState();
    onValueChanged.Raise(isOn);
}

void Toggle::ShowState() const {
    if (onLook) onLook->SetActive(isOn_);
    if (offLook) offLook->SetActive(!isOn_);
}
