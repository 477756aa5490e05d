#pragma once

#include <vector>

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"
#include "screens/missions/mission.h"

/// Runs three missions side by side, and replaces each claimed one from a pool that is ordered by reward.
class MissionsSystem final : public Singleton<MissionsSystem> {
public:
    static constexpr std::size_t kSlots = 3;

    /// Set in the scene: the pool of a player who has none stored.
    std::vector<MissionPtr> FirstPool;

    /// Raised with the claimed mission and its replacement, which may be null.
    Event<MissionPtr, MissionPtr> OnMissionComplete;
    /// The active missions that are completed and wait to be claimed.
    IntStateProperty NumClaimableMissions{"missions.num_claimable"};
    /// One for each slot; null once the pool has run out.
    std::vector<MissionPtr> ActiveMissions;

    /// Pays for an active mission and gives what takes its slot, or null.
    MissionPtr ClaimReward(const Mission& mission);
    /// Takes the first mission out of the pool and starts it; null when there is none.
    MissionPtr ChooseNextMission();
    /// Puts it behind every mission whose reward is no higher.
    void AddPotentialMission(MissionPtr mission);

    /// Without `instant`, after a second of game time.
    Task<> SaveActiveMissions(bool instant);
    void SavePotentialMissions() const;

    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void LoadPool();
    void LoadSlots();
    void StartMission(Mission& mission);
    void SaveSlots() const;

    std::vector<MissionPtr> potentialMissions_;
};
