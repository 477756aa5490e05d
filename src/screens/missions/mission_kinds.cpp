/*
 * Defines what each kind of mission counts and rebuilds missions from their saved form. Each
 * `Start` subscribes to a game event under `Counting()`, so `Stop` ends the subscription, and each
 * event that qualifies moves the progress by one. `MissionFromJson` only restores the fields, so
 * the caller still has to start the mission.
 */
#include "screens/missions/mission_kinds.h"

#include <stdexcept>

#include <fmt/core.h>

#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/meta/stars_system.h"

namespace {

MissionPtr Create(MissionKind kind) {
    switch (kind) {
        case MissionKind::CollectDots:
            return std::make_shared<CollectDotsMission>();
        case MissionKind::CollectStars:
            return std::make_shared<CollectStarsMission>();
        case MissionKind::OpenChests:
            return std::make_shared<OpenChestsMission>();
        case MissionKind::CollectAllDots:
            return std::make_shared<CollectAllDotsInNLevels>();
        case MissionKind::WinLevel:
            return std::make_shared<WinLevelMission>();
    }
    // Reached by a saved number that matches no kind, such as 7.
    throw std::runtime_error("A mission is of no known kind");
}

}  // namespace

std::string CollectDotsMission::Description() const {
    return fmt::format("Collect {} {}", Target, ThemeUtils::DotsName());
}

void CollectDotsMission::Start() {
    Game::Instance().OnDotCollected.Subscribe(Counting(), [this] { OneProgressMade(); });
}

std::string CollectStarsMission::Description() const {
    return fmt::format("Collect {} stars", Target);
}

void CollectStarsMission::Start() {
    // `StarsSystem` raises this for stars picked up and for those earned by progress; a star lost
    // later takes no progress back.
    StarsSystem::Instance().OnStarCollected.Subscribe(Counting(), [this] { OneProgressMade(); });
}

std::string OpenChestsMission::Description() const {
    return fmt::format("spin wheel {} times", Target);
}

void OpenChestsMission::Start() {
    GameManager::Instance().OnChestOpen.Subscribe(Counting(), [this] { OneProgressMade(); });
}

std::string CollectAllDotsInNLevels::Description() const {
    return fmt::format("collect all {} {} times", ThemeUtils::DotsName(), Target);
}

void CollectAllDotsInNLevels::Start() {
    GameManager::Instance().OnLevelWon.Subscribe(Counting(), [this](int) {
        // Asked at the moment of the win, while the game still describes the level that was won.
        if (Game::Instance().AllDotsCollected()) OneProgressMade();
    });
}

std::string WinLevelMission::Description() const {
    return fmt::format("finish level {}{}", TargetLevelNum, AllowRevive ? "" : " without dying");
}

void WinLevelMission::Start() {
    GameManager::Instance().OnLevelWon.Subscribe(Counting(), [this](int levelNum) {
        if (levelNum != TargetLevelNum) return;
        // Without `AllowRevive`, a win after a revive does not count, but the mission stays open
        // for another try.
        if (AllowRevive || !Game::Instance().ReviveUsedInCurrentLevel) OneProgressMade();
    });
}

Json WinLevelMission::ToJson() const {
    Json json = Mission::ToJson();
    json["TargetLevelNum"] = TargetLevelNum;
    json["AllowRevive"] = AllowRevive;
    return json;
}

void WinLevelMission::ReadJson(const Json& json) {
    // The base reads and checks the shared fields, and throws before the level is touched if they
    // make no sense.
    Mission::ReadJson(json);
    json.at("TargetLevelNum").get_to(TargetLevelNum);
    json.at("AllowRevive").get_to(AllowRevive);
}

MissionPtr MissionFromJson(const Json& json) {
    // The kind comes first because `ReadJson` is virtual: the object must already be of the class
    // that knows its own extra fields.
    MissionPtr mission = Create(json.at("Kind").get<MissionKind>());
    mission->ReadJson(json);
    return mission;
}
