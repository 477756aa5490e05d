#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"

class MetaButton;

/// "STAGE 7", for the current level.
std::string StageTitle();

/// Takes the payment that a chest button shows; once paid, uses the button up and spins the wheel.
Task<> OpenChestWith(Ref<MetaButton> button);
