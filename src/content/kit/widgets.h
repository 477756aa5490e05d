#pragma once

#include <string>

#include "content/kit/style.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/slider.h"

class NotificationAlert;

namespace Kit {

/// A square picture that lets the pointer through.
Image& AddIcon(GameObject& parent, std::string name, Vec2 position, float size, Sprite sprite);

/// Makes an image show a drawing in the colours of the theme in force, each time it appears.
void FollowTheme(Image& image, std::string drawing);

/// Larger than any shape, so the ends are half circles.
inline constexpr float kFullyRound = 1000;

/// An outlined shape with round ends. The returned image is the outline.
Image& AddPill(GameObject& parent, std::string name, const Box& box, Color fill);

/// A hollow on a panel that holds one entry of a list.
GameObject& AddRow(GameObject& parent, std::string name, const Box& box);

/// Where the button of an offer row goes.
inline constexpr Box kOfferButtonBox{.position = {-116, -2}, .size = {200, 88}, .anchor = Anchor::kRight};

/// A row of 520 x 124 units with a picture, a name and a remark, which leaves room for a button.
GameObject& AddOfferRow(GameObject& parent, Vec2 position, Sprite picture, const std::string& name,
                        std::string remark);

/// An outlined tile in one colour, lighter at the top.
GameObject& AddCard(GameObject& parent, std::string name, const Box& box, Color color);

/// A small blue pill that tells how many of something the player holds.
Label& AddStock(GameObject& parent, Vec2 position);

/// A red count on the top right corner of a button; hidden until it is given a value.
NotificationAlert& AddBadge(GameObject& button);

/// A dark pill with an icon on its left end and a number in it. The label's parent is the pill.
Label& AddCounter(GameObject& parent, std::string name, const Box& box, Sprite icon);

/// An opaque dark plate with an outline and a light rim round it, for what the player reads over a level: it
/// stands out on a light backdrop by its outline and on a dark one by its rim. The content goes on the
/// returned object.
GameObject& AddPlate(GameObject& parent, std::string name, const Box& box, float cornerRadius = kFullyRound);

/// The light rim of a plate alone, for a pill drawn over it; it goes before the pill among its siblings.
Image& AddRim(GameObject& parent, const Box& box, float cornerRadius = kFullyRound);

/// The coin balance in its corner, for a window that spends coins without the coin overlay.
void AddCoinBalance(GameObject& canvas);

Slider& AddProgressBar(GameObject& parent, std::string name, const Box& box, Color fill = kGreen);

/// Slowly turning rays, to go behind a prize.
Image& AddRays(GameObject& parent, Vec2 position, float size, Color color = kGold);

/// Turns an object clockwise for as long as it exists, whatever the time scale.
void KeepTurning(GameObject& object, float secondsPerTurn);

}  // namespace Kit
