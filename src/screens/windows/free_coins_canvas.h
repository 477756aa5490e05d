#pragma once

#include "ui/windows/v_window.h"

/// A free-coins window that nothing opens: the shop makes that offer.
class FreeCoinsCanvas final : public VWindow {
public:
    /// Grants nothing.
    void ClickWatchAd() {}
};
