/*
 * Declares the concrete missions, each with its text, its ladder of targets and the event it
 * counts. `MissionOf` supplies the kind number and creates follow-ups with the default
 * constructor, so every class here needs one.
 */
#pragma once

#include "screens/missions/mission.h"

class CollectDotsMission final : public MissionOf<CollectDotsMission, MissionKind::CollectDots> {
public:
    std::string Description() const override;
    // Claiming 500 leads to 1000, and after 50000 there is no follow-up. The next target is found
    // by value, so no number may appear twice.
    Ladder GetNextTargets() const override { return {{500, 1000, 2000, 5000, 10000, 20000, 50000}}; }
    void Start() override;
};

class CollectStarsMission final : public MissionOf<CollectStarsMission, MissionKind::CollectStars> {
public:
    std::string Description() const override;
    Ladder GetNextTargets() const override { return {{5, 10, 20, 50, 100, 200}}; }
    void Start() override;
};

/// Counts the openings of the reward wheel.
class OpenChestsMission final : public MissionOf<OpenChestsMission, MissionKind::OpenChests> {
public:
    std::string Description() const override;
    Ladder GetNextTargets() const override { return {{3, 5, 7, 10, 15}}; }
    void Start() override;
};

/// Counts the wins that leave no dot behind.
class CollectAllDotsInNLevels final : public MissionOf<CollectAllDotsInNLevels, MissionKind::CollectAllDots> {
public:
    std::string Description() const override;
    Ladder GetNextTargets() const override { return {{2, 3, 4, 8, 10, 15}}; }
    void Start() override;
};

class WinLevelMission final : public MissionOf<WinLevelMission, MissionKind::WinLevel> {
public:
    /// Counted from 1.
    int TargetLevelNum;
    bool AllowRevive;

    // The defaults serve follow-ups and loading, where `ReadJson` then fills in the saved level.
    explicit WinLevelMission(int levelNum = 0, bool allowRevive = true)
        : TargetLevelNum(levelNum), AllowRevive(allowRevive) {}

    std::string Description() const override;
    // Without a ladder, `Init` sets an unset target to 1, and a claim brings no follow-up.
    Ladder GetNextTargets() const override { return std::nullopt; }
    void Start() override;

    Json ToJson() const override;
    void ReadJson(const Json& json) override;
};

/// The mission that `Mission::ToJson` wrote; throws for anything else.
MissionPtr MissionFromJson(const Json& json);
