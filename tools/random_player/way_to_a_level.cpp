/*
 * Looks at the screen again and again, clicks the most promising exposed button, and lets the game
 * run a little between looks. Once the best button belongs to the HUD and a fitting level is in
 * play, it presses arrows instead of clicking. Success is a move that the player controller
 * reports, not merely a level that has loaded.
 */
#include "random_player/way_to_a_level.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "driver/actions.h"
#include "driver/simulation.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "levels/board.h"
#include "levels/replay.h"
#include "random_player/targets.h"
#include "screens/meta/game_regen_system.h"
#include "services/lifecycle/game_central.h"

namespace {

// With 0.4 s after each look, that is at least 60 s of game time before giving up.
constexpr int kMaxLooks = 150;
constexpr double kLookSec = 0.4;

/// The best first.
constexpr std::array<std::string_view, 13> kLeadingOn{
    "AdCloseBtn",  "AdSkipBtn", "StoreCancelBtn", "ReviewLaterBtn", "OkBtn",    "LeaveBtn", "ExitBtn",
    "ContinueBtn", "ReplayBtn", "PlayBtn",        "CloseBtn",       "ClaimBtn", "MenuBtn"};

/// Where the tutorial leaves one button uncovered, it is that one.
std::optional<Target> BestTarget() {
    std::vector<Target> targets = VisibleTargets();
    std::erase_if(targets, [](const Target& target) { return !target.isExposed; });
    if (targets.empty()) return std::nullopt;
    // The rank is the position in `kLeadingOn`, so "PlayBtn" beats "MenuBtn". An unlisted name
    // gets the end position and comes last; among equals the first target wins, which is the
    // lowest on the screen.
    return std::ranges::min(targets, {},
                            [](const Target& target) { return std::ranges::find(kLeadingOn, target.name); });
}

/// Waiting for a life is not being stuck, and takes too many frames to play out.
void SkipTheWaitForALife() {
    RegenItem& lives = GameRegenSystem::Instance().Lives();
    // Advances the regeneration by just what is left until the next life, and leaves a player who
    // still has one alone.
    if (lives.Value.Value() == 0) lives.TimeElapsed(lives.TimeToNextRegenSec());
}

bool HeroMoves() {
    const Lifetime listening;
    bool moved = false;
    PlayerController::instance().OnMove.Subscribe(listening, [&moved](Cell, Cell) { moved = true; });
    // Walls may block some ways, so each is tried until one press moves the hero.
    for (const Cell& dir : kFourWays) {
        if (!moved) Replayer::Press(dir);
    }
    return moved;
}

}  // namespace

bool FindWayToALevel() {
    const Lifetime listening;
    bool isNewLevel = false;
    // Subscribed before the first click, so that a level that becomes ready during any click or
    // wait is noticed.
    GameCentral::instance().OnLevelReady.Subscribe(listening, [&isNewLevel] { isNewLevel = true; });

    for (int look = 0; look < kMaxLooks && !Engine::IsQuitting(); ++look) {
        const std::optional<Target> target = BestTarget();
        const bool onlyHudIsUp = target && target->window == "GameHudCanvas";
        if (onlyHudIsUp && IsLevelInPlay() && (isNewLevel || Game::Instance().TutorialActive.Value())) {
            // When no arrow works yet, nothing is clicked, and the next look tries again.
            if (HeroMoves()) return true;
        } else if (target) {
            Log::Info("> on the way to a level: " + target->Kind());
            Actions::ClickAt(target->centre);
        }
        SkipTheWaitForALife();
        Simulation::RunSeconds(kLookSec);
    }
    return false;
}
