/*
 * Turns a component's flags into hook calls. `Reconcile` compares the wanted state with `live_`
 * and runs a hook only on a difference, so calling it again is harmless.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_) Reconcile();
}

void Component::DestroyComponent() {
    Scene::Doom(*this);
}

void Component::Reconcile() {
    if (destroyed_) return;
    if (!awake_ && object_->ActiveInHierarchy()) {
        awake_ = true;
        Scene::Enlist(*this);
        Log::Guarded([this] { Awake(); });
    }
    const bool shouldLive = enabled_ && object_->ActiveInHierarchy();
    if (shouldLive == live_) return;
    // Set before the hook runs, so that a hook which calls `SetEnabled` compares against the new
    // state.
    live_ = shouldLive;
    Log::Guarded([this] { live_ ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(destroyed_, true)) return;
    if (std::exchange(live_, false)) Log::Guarded([this] { OnDisable(); });
    if (awake_) Log::Guarded([this] { OnDestroy(); });
}
