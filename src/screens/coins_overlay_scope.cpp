#include "screens/coins_overlay_scope.h"

#include "engine/engine.h"
#include "screens/ui_system.h"

void CoinsOverlayScope::FirstCreated() {
    UISystem::Instance().ShowCoinsOverlay().Forget();
}

void CoinsOverlayScope::LastDisposed() {
    // The routine that holds the scope also ends with the scene, which is no reason for an animation.
    UISystem* ui = UISystem::TryInstance();
    if (ui && !Engine::IsQuitting()) ui->HideCoinsOverlay().Forget();
}
