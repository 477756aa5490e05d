/*
 * Draws one level's button from the game's progress and, on a press, selects the level, has the
 * map mark it and starts it. Refresh must run again whenever the progress or the current level
 * changes, as nothing here watches them.
 */
#include "screens/map/level_map_level_button.h"

#include <algorithm>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "screens/map/level_map_canvas.h"

void LevelMapLevelButton::Refresh() {
    Game& game = Game::Instance();
    const bool unlocked = numLevel <= game.PrettyMaxUnlockedLevelNum();
    const bool current = numLevel == std::max(game.PrettyLevelNum(), 1);

    // Current is tested first, so it wins over both other looks.
    buttonImage->sprite = current ? currentButtonSprite : unlocked ? playedButtonSprite : lockedButtonSprite;
    shineAnimation->SetActive(current);
    numLevelTextBlue->text = numLevelTextPink->text = std::to_string(numLevel);
    numLevelTextBlue->GetObject().SetActive(current);
    numLevelTextPink->GetObject().SetActive(unlocked && !current);

    int starsLeft = unlocked ? game.GetLevelDataForPrettyLevelNum(numLevel).StarsCollected : 0;
    for (const Ref<GameObject>& star : {star1, star2, star3}) {
        star->SetActive(unlocked);
        // With 2 stars the counter reads 2, 1, 0: two yellow, then one grey.
        star->Get<Image>().sprite = starsLeft-- > 0 ? yellowStarSprite : greyStarSprite;
    }
}

void LevelMapLevelButton::OnButtonPressed() {
    // The sprite set by the last Refresh serves as the lock state.
    if (buttonImage->sprite == lockedButtonSprite) return;
    Game::Instance().SetCurrLevel(numLevel);
    // The level stays selected even if the player then declines to start it.
    GetObject().FindInParents<LevelMapCanvas>()->MarkCurrentLevel();
    GameManager::Instance().LevelStart(true, true).Forget();
}
