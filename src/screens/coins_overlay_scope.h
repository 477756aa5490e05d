#pragma once

#include "foundation/async/scope_counter.h"

/// Keeps the coin counter overlay open while a window spends or grants coins.
class CoinsOverlayScope final : public ScopeCounter<CoinsOverlayScope> {
public:
    CoinsOverlayScope() {}

    static void FirstCreated();
    static void LastDisposed();
};
