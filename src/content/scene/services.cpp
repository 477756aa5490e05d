/*
 * Creates the service systems one after another, each on its own object, with the lifecycle hub
 * ahead of the others.
 */
#include "content/scene/services.h"

#include "content/sound_table.h"
#include "engine/scene/scene.h"
#include "services/audio/audio_system.h"
#include "services/audio/haptic_system.h"
#include "services/lifecycle/game_central.h"
#include "services/privacy/privacy_system.h"
#include "services/social/leaderboard_system.h"
#include "services/social/sharing_system.h"

void AddServices() {
    Scene::Create("GameCentral").Add<GameCentral>();
    Scene::Create("PrivacySystem").Add<PrivacySystem>();
    // `Add` returns the new component, so its table is filled at once, while the scene is still
    // being built.
    FillSoundTable(Scene::Create("AudioSystem").Add<AudioSystem>());
    Scene::Create("HapticSystem").Add<HapticSystem>();
    Scene::Create("LeaderboardSystem").Add<LeaderboardSystem>();
    Scene::Create("SharingSystem").Add<SharingSystem>();
}
