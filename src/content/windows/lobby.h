#pragma once

#include "content/kit/windows.h"

class UISystem;

/// The lobby's boards cover the level map this far from the screen's top and bottom edges, in canvas units.
/// Between them nothing of the lobby lies over the map.
namespace LobbyCover {

/// The board at the top, with the counters, the logo and the gear; it spans the whole width.
inline constexpr float kTop = 240;
/// The tab that holds the stage's title; the board under it is lower, but this is what the map keeps clear
/// of.
inline constexpr float kBottom = Kit::kBannerHeight + 253;

}  // namespace LobbyCover

/// The lobby, and the settings that its gear opens.
void AddLobby(UISystem& ui);
