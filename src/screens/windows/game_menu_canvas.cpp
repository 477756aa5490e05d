/*
 * Rewrites the title each time the menu is enabled, as the level may have changed.
 */
#include "screens/windows/game_menu_canvas.h"

#include "engine/canvas/label.h"
#include "gameplay/game.h"

void GameMenuCanvas::OnEnable() {
    VWindow::OnEnable();
    TitleText->text = "LEVEL " + Game::Instance().PrettyLevelNumStr();
}
