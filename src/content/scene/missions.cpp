/*
 * Fills the first pool of a new missions system in a fixed order, and puts one more mission ahead
 * of the rest when the configuration turns the tutorial on.
 */
#include "content/scene/missions.h"

#include "engine/scene/scene.h"
#include "foundation/edition/v.h"
#include "screens/missions/mission_kinds.h"
#include "screens/missions/missions_system.h"

void AddMissions() {
    // A reference, so the pushes below go straight into the system's own list.
    std::vector<MissionPtr>& pool = Scene::Create("MissionsSystem").Add<MissionsSystem>().FirstPool;
    // The tutorial teaches claiming after the second level.
    if (V::Conf().tutorial) pool.push_back(std::make_shared<WinLevelMission>(2));
    pool.push_back(std::make_shared<CollectDotsMission>());
    pool.push_back(std::make_shared<OpenChestsMission>());
    pool.push_back(std::make_shared<WinLevelMission>(5, /*allowRevive=*/false));
    pool.push_back(std::make_shared<CollectAllDotsInNLevels>());
    pool.push_back(std::make_shared<CollectStarsMission>());
}
