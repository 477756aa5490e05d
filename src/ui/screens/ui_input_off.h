#pragma once

#include "ui/screens/base_ui_system.h"

/// Makes the windows that are active now deaf to the pointer, and gives it back however the scope is left,
/// also when the routine that holds it is dropped.
class UIInputOff {
public:
    UIInputOff() { ui_->DisableUIInput(); }
    UIInputOff(const UIInputOff&) = delete;
    UIInputOff& operator=(const UIInputOff&) = delete;
    ~UIInputOff() {
        if (ui_) ui_->EnableUIInput();
    }

private:
    Ref<BaseUISystem> ui_ = BaseUISystem::Instance();
};
