#pragma once

#include "engine/render/display.h"
#include "engine/scene/component.h"

/// Captures and hides the mouse pointer each time the app gains focus.
class MouseLock final : public Component {
public:
    void OnFocus(bool focused) override {
        if (focused) Display::SetPointerLocked(true);
    }
};
