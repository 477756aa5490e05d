#pragma once

#include <string>

#include "content/kit/style.h"
#include "engine/canvas/canvas_builder.h"

namespace Kit {

/// The canvases from the bottom up.
enum class Layer {
    Map = 10,
    Lobby,
    Hud,
    BannerBackground,
    LevelWindows,
    Menus,
    Chest,
    Missions,
    LevelUp,
    Offers,
    Wheel,
    Claim,
    MoreLives,
    Shop,
    CoinOverlay,
    Popups,
    Clouds,
    // A player waiting for the first levels can still answer the privacy notice.
    Busy,
    Privacy,
    TouchHand,
};

/// The strip at the bottom of the screen that a banner ad may cover, in canvas units.
inline constexpr float kBannerHeight = 72;

/// Where the coin balance stands on every screen that shows it.
inline constexpr Box kCoinCounterBox{.position = {-118, -52}, .size = {196, 56}, .anchor = Anchor::kTopRight};
/// How far the plus on the end of the lobby's counters stands out of them.
inline constexpr float kPlusOverhang = 10;
/// A window's coin balance, which stands over the lobby's coin counter. It reaches over the plus on that
/// counter's end, with two units to spare for the smoothed edge, so that no dimmed plus shows round its end.
inline constexpr Box kWindowCoinsBox{.position = {-112, -52}, .size = {208, 56}, .anchor = Anchor::kTopRight};
static_assert(kWindowCoinsBox.position.x - kWindowCoinsBox.size.x / 2 ==
              kCoinCounterBox.position.x - kCoinCounterBox.size.x / 2);
static_assert(kWindowCoinsBox.position.x + kWindowCoinsBox.size.x / 2 ==
              kCoinCounterBox.position.x + kCoinCounterBox.size.x / 2 + kPlusOverhang + 2);

/// An inactive, empty canvas as large as the screen.
GameObject& AddCanvas(GameObject& parent, std::string name, Layer layer);

/// A framed board.
GameObject& AddPanel(GameObject& parent, std::string name, const Box& box);

/// A ribbon across the top edge of a panel.
Label& AddTitle(GameObject& panel, std::string text);

/// What was built for a dialog. The window's component goes on `canvas` and its content on `panel`, which has
/// room from 90 units below its top to 45 above its bottom, and to 40 from its sides.
struct DialogParts {
    GameObject& canvas;
    GameObject& panel;
    Label& title;
};

/// A titled panel over a dimmed screen, with the standard way of dropping in and out.
DialogParts AddDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size);

/// The same without the board, for a prize that stands free on the dimmed screen.
DialogParts AddStage(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size);

/// Fades a window that stays open beneath a stage out as the stage's shade comes up, and in again as it goes.
/// The shade lets a little of what lies beneath through, and the window's board and buttons would show round
/// the stage's own like ghosts.
void HideUnderStage(GameObject& window, const GameObject& stage);

}  // namespace Kit
