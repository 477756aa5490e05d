#pragma once

#include "ui/windows/v_window.h"

/// Asks for a store rating, and closes with false whatever the answer.
class RateUsCanvas final : public VWindow {
public:
    Task<> ClickRate();
};
