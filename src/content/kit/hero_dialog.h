#pragma once

#include <string>

#include "content/kit/windows.h"

namespace Kit {

enum class Mood { Ready, Cheering, Dazed, Drooping, Dozing };

/// A dialog with the hero standing on its title; cheering brings rays and confetti. There is room for a panel
/// up to 780 units high.
DialogParts AddHeroDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size,
                          Mood mood);

}  // namespace Kit
