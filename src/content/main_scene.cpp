#include "content/main_scene.h"

void BuildMainScene() {}
