#pragma once

#include "engine/scene/component.h"

class Label;

/// The count badge on a button.
class NotificationAlert final : public Component {
public:
    Ref<Label> TextCount;

    /// The badge shows only for a count above 0.
    void SetValue(int count);
};
