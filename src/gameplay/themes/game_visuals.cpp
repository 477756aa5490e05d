/*
 * Resolves the configured theme key to a theme and feeds the player's climb to the sky. `Theme`
 * looks the key up on every call, so a changed configuration counts at once. `RotateTheme` only
 * advances an index and leaves applying the result to `TilesTester`. `LevelReady` has to run when
 * the player is at the start, because `Update` measures the climb from there.
 */
#include "gameplay/themes/game_visuals.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/input/input.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/gradient_background.h"
#include "gameplay/themes/tiles_tester.h"

namespace {

// Serves both the list of names and the lookup, so one row here adds a theme to both.
constexpr std::pair<std::string_view, ThemePtr TilesTester::*> kThemeKeys[] = {
    {"nature", &TilesTester::NatureTheme}, {"candy", &TilesTester::CandyTheme},
    {"morra1", &TilesTester::Morra1Theme}, {"morra2", &TilesTester::Morra2Theme},
    {"morra3", &TilesTester::Morra3Theme}, {"morra4", &TilesTester::Morra4Theme},
    {"cloud", &TilesTester::CloudTheme},   {"abstract", &TilesTester::AbstractTheme},
    {"monster", &TilesTester::Monster},
};

bool ThirdFingerCameDown() {
    const auto& touches = Input::Touches();
    // Only the frame in which the third finger lands counts, so holding three fingers down does
    // not go on switching themes.
    return touches.size() == 3 && touches[2].phase == TouchPhase::Began;
}

}  // namespace

std::vector<std::string> GameVisuals::ThemeNames() {
    std::vector<std::string> names;
    for (const auto& [name, theme] : kThemeKeys) names.emplace_back(name);
    return names;
}

const ThemeSO& GameVisuals::Theme() const {
    const TilesTester& library = TilesTester::Instance();
    const std::string& key = V::Conf().theme;
    for (const auto& [name, theme] : kThemeKeys) {
        // A known name whose theme is not set in the library is passed over and ends in the
        // exception below.
        if (key == name && library.*theme) return *(library.*theme);
    }
    // `at` throws if the index lies outside the list.
    if (key == "rotating" && !library.Rotating.empty()) return *library.Rotating.at(roratingThemeIdx);
    throw std::runtime_error("There is no theme '" + key + "'");
}

void GameVisuals::LevelReady() {
    playerStartYPos_ = PlayerController::instance().GetPos().y;
}

void GameVisuals::Update() {
    if (GradientBackground* sky = GradientBackground::TryInstance()) {
        // With a start at 2, a height of 12 and a ratio of 0.1, the shift is 1, a full round of
        // the gradient.
        sky->UpdateGrad((PlayerController::instance().GetPos().y - playerStartYPos_) * PlayerYGradRatio);
    }
    if (InfraState::Instance().ForceDev.Value() && (ThirdFingerCameDown() || Input::GetKeyDown(Key::M))) {
        RotateTheme();
    }
}

void GameVisuals::RotateTheme() {
    TilesTester& library = TilesTester::Instance();
    if (library.Rotating.empty()) return;
    // Wraps to the first theme after the last: with three themes, index 2 is followed by 0.
    roratingThemeIdx = (roratingThemeIdx + 1) % static_cast<int>(library.Rotating.size());
    library.SetupTheme(true);
}
