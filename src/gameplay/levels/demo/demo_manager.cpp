#include "gameplay/levels/demo/demo_manager.h"

#include <stdexcept>

#include "gameplay/player/player_controller.h"

void DemoManager::LoadNextLevel() {
    if (Levels.empty()) throw std::logic_error("The demo has no levels");
    // Wraps around: with 3 levels, index 2 is followed by 0.
    currLevel = (currLevel + 1) % static_cast<int>(Levels.size());
    PlayerController::instance().Init(PlayStartPos->Position());

    if (CurrCollectibles) CurrCollectibles->Destroy();
    CurrCollectibles = CollectiblesPrefab.Instantiate({.rotation = 0});

    // The old map is hidden before the new one is shown, so a single level, being both, ends up
    // active.
    if (CurrMap) CurrMap->SetActive(false);
    CurrMap = Levels[currLevel].Map;
    CurrMap->SetActive(true);
}
