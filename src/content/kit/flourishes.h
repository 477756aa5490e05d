#pragma once

#include <array>
#include <string>

#include "content/kit/windows.h"

namespace Kit {

enum class Mood { Ready, Cheering, Dazed, Drooping, Dozing };

/// A dialog with the hero standing on its title; cheering brings rays and confetti. There is room for a panel
/// up to 780 units high.
DialogParts AddHeroDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size,
                          Mood mood);

/// An unlit star that jumps and throws sparks whenever it is lit in plain view.
Image& AddStar(GameObject& parent, std::string name, Vec2 position, float size);

/// Three of them in an arch of 480 x 180 units.
std::array<Ref<Image>, 3> AddStarArch(GameObject& parent, Vec2 position);

/// Swells an object to that scale and back for as long as it exists, whatever the time scale.
void KeepThrobbing(GameObject& object, float scale, float secondsEachWay);

}  // namespace Kit
