#pragma once

#include <initializer_list>
#include <string>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"

class Image;
class MetaButton;

/// "STAGE 7", for the current level.
std::string StageTitle();

/// Lights the first `count` of the stars and puts out the others.
void ShowStars(std::initializer_list<Ref<Image>> stars, int count);

/// Takes the payment that a chest button shows; once paid, uses the button up and spins the wheel.
Task<> OpenChestWith(Ref<MetaButton> button);
