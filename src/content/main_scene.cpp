/*
 * Builds the scene by calling one builder for each area in a fixed order, from the infrastructure
 * to the screens.
 */
#include "content/main_scene.h"

#include "content/scene/gameplay.h"
#include "content/scene/infrastructure.h"
#include "content/scene/monetisation.h"
#include "content/scene/screens.h"
#include "content/scene/services.h"

void BuildMainScene() {
    AddInfrastructure();
    AddServices();
    AddMonetisation();
    AddGameplay();
    AddScreens();
}
