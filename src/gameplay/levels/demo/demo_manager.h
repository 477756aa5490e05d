#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "foundation/bootstrap/singleton.h"

/// A level that was placed in the scene by hand.
struct Level {
    Ref<GameObject> Map;
};

/// Cycles through hand-placed levels, for a demo scene.
class DemoManager : public SingletonDontDestroy<DemoManager> {
public:
    Ref<GameObject> PlayStartPos;
    ObjectTemplate CollectiblesPrefab;
    Ref<GameObject> CurrCollectibles;
    Ref<GameObject> CurrMap;
    std::vector<Level> Levels;
    int currLevel = 0;

    /// Shows the next map, the first after the last, with fresh collectibles and the player at the start.
    /// Throws when there are no levels.
    void LoadNextLevel();
};
