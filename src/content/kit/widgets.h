#pragma once

#include <string>

#include "content/kit/style.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/slider.h"

class NotificationAlert;

namespace Kit {

/// A square picture that lets the pointer through.
Image& AddIcon(GameObject& parent, std::string name, Vec2 position, float size, Sprite sprite);

/// An outlined shape with round ends. The returned image is the outline.
Image& AddPill(GameObject& parent, std::string name, const Box& box, Color fill);

/// A hollow on a panel that holds one entry of a list.
GameObject& AddRow(GameObject& parent, std::string name, const Box& box);

/// A red count on the top right corner of a button; hidden until it is given a value.
NotificationAlert& AddBadge(GameObject& button);

/// A dark pill with an icon on its left end and a number in it. The label's parent is the pill.
Label& AddCounter(GameObject& parent, std::string name, const Box& box, Sprite icon);

Slider& AddProgressBar(GameObject& parent, std::string name, const Box& box, Color fill = kGreen);

/// Slowly turning rays, to go behind a prize.
Image& AddRays(GameObject& parent, Vec2 position, float size, Color color = kGold);

/// Turns an object clockwise for as long as it exists, whatever the time scale.
void KeepTurning(GameObject& object, float secondsPerTurn);

}  // namespace Kit
