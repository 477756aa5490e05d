/*
 * Listens to the animator's clip events from `Awake` on and calls the player's method for each of
 * three names; other names do nothing.
 */
#include "gameplay/player/player_anim_events.h"

#include <string>

#include "engine/render/animator.h"
#include "gameplay/player/player_controller.h"

void PlayerAnimEvents::Awake() {
    GetObject().Get<Animator>().onClipEvent.Subscribe(*this, [](const std::string& name) {
        // Looked up per event, as `instance()` throws while there is no player.
        PlayerController& player = PlayerController::instance();
        if (name == kLandingEffectEnded) player.OnLandingEffectEnded();
        if (name == kEatingEffectEnded) player.OnEatingEffectEnded();
        if (name == kIdleAnimStarted) player.OnIdleAnimStarted();
    });
}
