#pragma once

#include "foundation/bootstrap/v_base.h"
#include "foundation/edition/config.h"
#include "foundation/edition/state.h"

/// The game's bootstrap, and the way to its configuration (`V::Conf()`) and state (`V::State()`).
class V final : public VBaseOf<Config, State> {
public:
    /// The earliest load hook, before any scene object exists.
    static void EssentialInit();
    /// The load hook before the first scene: switches the engine's own reporting off.
    static void DisableCorevoAnalytics();

private:
    static void InitAppInfo();
};
