#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

/// Something that can be seen now: active, not faded out, on the screen and not clipped away.
struct VisibleItem {
    std::string name;
    /// What its label reads, without tags; empty when it has none.
    std::string text;
    /// Whether a click on it is meant to do something, even if it is disabled just now.
    bool isButton = false;
    /// The middle of its visible part, in screen units.
    Vec2 centre{0, 0};
    /// Empty for a widget that is no scene object.
    Ref<GameObject> object = {};
};

/// What is on the screen, for tools and tests that play the game from outside.
namespace CanvasQuery {

/// In draw order, so the topmost comes last. Canvases are listed too, ahead of what is on them.
std::vector<VisibleItem> Visible();

/// The topmost visible item with that name or label text.
std::optional<VisibleItem> Find(std::string_view nameOrText);

/// The topmost object that stops the pointer at a screen point, or null.
GameObject* HitTest(Vec2 screenPoint);

/// Raised by `Visible` with the list so far, for layers above the canvases to append their widgets.
Event<std::vector<VisibleItem>&>& OnCollect();

}  // namespace CanvasQuery
