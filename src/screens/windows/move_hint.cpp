/*
 * Rechecks at every update whether the card belongs on screen: level 1, running, not yet started.
 */
#include "screens/windows/move_hint.h"

#include "gameplay/game.h"

void MoveHint::Update() {
    const Game& game = Game::Instance();
    Card->SetActive(game.PrettyLevelNum() == 1 && game.IsRunning && !game.LevelStarted);
}
