/*
 * Passes the app's start, quit, focus and pause callbacks on to GameCentral, with repeats of focus
 * and pause filtered out.
 */
#include "services/lifecycle/game_central_service.h"

#include <utility>

#include "services/lifecycle/game_central.h"

void GameCentralService::Start() {
    GameCentral::instance().App_Open();
}

void GameCentralService::OnFocus(bool hasFocus) {
    // The exchange stores the new state and returns the old one. As focus starts out true, a first
    // OnFocus(true) sends nothing.
    if (std::exchange(isFocused_, hasFocus) == hasFocus) return;
    if (hasFocus) {
        GameCentral::instance().App_GainFocus();
    } else {
        GameCentral::instance().App_LoseFocus();
    }
}

void GameCentralService::OnPause(bool pauseStatus) {
    if (std::exchange(isPaused_, pauseStatus) == pauseStatus) return;
    if (pauseStatus) {
        GameCentral::instance().App_Pause();
    } else {
        GameCentral::instance().App_Resume();
    }
}

void GameCentralService::OnQuit() {
    GameCentral::instance().App_Close();
}
