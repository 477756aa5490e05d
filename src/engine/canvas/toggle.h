#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"
#include "engine/scene/game_object.h"

/// A switch that a click flips.
class Toggle final : public Selectable {
public:
    /// Optional children, each active in its state alone.
    Ref<GameObject> onLook;
    Ref<GameObject> offLook;
    /// Raised for every change, by a click or by `SetIsOn`.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);

    void Awake() override { ShowState(); }
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void ShowState() const;

    bool isOn_ = false;
};
