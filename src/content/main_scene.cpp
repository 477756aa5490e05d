#include "content/main_scene.h"

#include "content/scene/infrastructure.h"

void BuildMainScene() {
    AddInfrastructure();
}
