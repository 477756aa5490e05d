#pragma once

#include "foundation/async/scope_counter.h"

/// Keeps the screen manager's busy overlay up for as long as any marker lives.
class BusyMarker final : public ScopeCounter<BusyMarker> {
public:
    BusyMarker() {}

    static void FirstCreated();
    static void LastDisposed();
};
