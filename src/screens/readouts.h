#pragma once

#include <initializer_list>

#include "engine/scene/game_object.h"

class Image;
class IntStateProperty;
class Label;
class NotificationAlert;

/// Plays for as long as a progress bar fills.
inline constexpr char kBarFillingSound[] = "ui-progressbar-filling";

/// Shows a stored number now and after every change, for as long as the label or the badge lives.
void BindNumber(Label& label, IntStateProperty& number);
void BindNumber(NotificationAlert& badge, IntStateProperty& number);

/// Lights the first `count` of the stars and puts out the others.
void ShowStars(std::initializer_list<Ref<Image>> stars, int count);
