#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "foundation/state/state_property_ref.h"

/// A badge that shows a stored number and jumps when it changes.
class StateBasedIntBadge final : public Component {
public:
    /// That of its own object when unset.
    Ref<Label> Text;
    IntStatePropertyRef StatePropertyRef;
    bool HideIfZero = false;
    /// "{0}" stands for the number. When empty, a label text that has one serves.
    std::string TextTemplate;

    void Start() override;

private:
    void Apply(int oldValue, int newValue);

    Tween punch_;
};
