#include "screens/coins_overlay_scope.h"

#include "engine/engine.h"
#include "screens/ui_system.h"

void CoinsOverlayScope::FirstCreated() {
    UISystem::Instance().ShowCoinsOverlay().Forget();
}

void CoinsOverlayScope::LastDisposed() {
    // Quitting ends the routine that holds the scope, and is no reason for an animation.
    if (!Engine::IsQuitting()) UISystem::Instance().HideCoinsOverlay().Forget();
}
