/*
 * Turns the visible items of the canvas query into targets, in the query's order, and tells for
 * each whether a click would reach it.
 */
#include "random_player/targets.h"

#include <cctype>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/time.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"

namespace {

bool IsExposed(const GameObject& target, Vec2 centre) {
    const Button* button = target.TryGet<Button>();
    if ((button && !button->interactable) || !target.FindInParents<Canvas>()->interactable) return false;
    // The topmost object at the centre may be a child of the button, so the climb through the
    // parents looks for the button itself. It ends at null when something else covers the centre.
    const GameObject* hit = CanvasQuery::HitTest(centre);
    while (hit && hit != &target) hit = hit->Parent();
    return hit != nullptr;
}

}  // namespace

std::string Target::Kind() const {
    if (window == kPanel) return window;
    std::string kind = window + '/' + name;
    // "Map/Level12" and "Map/Level7" both become "Map/Level". Digits in the window's name go too.
    std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
    return kind;
}

std::vector<Target> VisibleTargets() {
    std::vector<Target> targets;
    for (const VisibleItem& item : CanvasQuery::Visible()) {
        if (!item.object) {
            // The panel's text fields are no buttons, and want clicks as well.
            targets.push_back({Target::kPanel, item.name, item.centre, true});
        } else if (item.isButton) {
            targets.push_back({item.object->FindInParents<Canvas>()->GetObject().name, item.name, item.centre,
                               IsExposed(*item.object, item.centre)});
        }
    }
    return targets;
}

bool IsLevelInPlay() {
    const PlayerController& player = PlayerController::instance();
    // A time scale of 0 means the game is paused, though the hero may be alive.
    return player.IsAlive() && player.InputAllowed && Game::Instance().IsRunning && Time::Scale() > 0;
}
