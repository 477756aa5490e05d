/*
 * Creates one object for each basic service and then the developer panel. V comes first and
 * receives the log view as a template, so no log page is built yet.
 */
#include "content/scene/infrastructure.h"

#include "content/scene/developer_panel.h"
#include "engine/scene/scene.h"
#include "foundation/bootstrap/android_interop.h"
#include "foundation/bootstrap/tessikit_infra_service_manager.h"
#include "foundation/edition/v.h"
#include "foundation/time/game_clock.h"

void AddInfrastructure() {
    Scene::Create("V").Add<V>().logDisplayTemplate = MakeLogView();
    Scene::Create("TessikitInfraServiceManager").Add<TessikitInfraServiceManager>();
    Scene::Create("GameClock").Add<GameClock>();
    Scene::Create("AndroidInterop").Add<AndroidInterop>();
    AddDeveloperPanel();
}
