/*
 * Moves missions from a stored pool into the active slots, pays for claimed ones and keeps both
 * lists in storage. `Start` loads the pool before the slots, as missing slots are filled from it.
 * A started mission counts by itself; its completion raises the claimable count, and `ClaimReward`
 * then pays, queues the follow-up and refills the slot. Missions in the pool are not started, so
 * they gain no progress.
 */
#include "screens/missions/missions_system.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "foundation/storage/storage_utils.h"
#include "gameplay/game_manager.h"
#include "screens/missions/mission_kinds.h"

namespace {

using Missions = std::vector<MissionPtr>;

// Under another name, existing saves would count as missing.
constexpr char kPoolFile[] = "potentialMissions";
constexpr char kSlotsFile[] = "activeMissions";
constexpr float kSaveDelaySec = 1;

Missions ReadPool(const std::vector<Json>& entries) {
    Missions pool;
    for (const Json& entry : entries) pool.push_back(MissionFromJson(entry));
    return pool;
}

Missions ReadSlots(const std::vector<Json>& entries) {
    // The throw makes `Load` set the file aside, and the slots are then filled from the pool.
    if (entries.size() != MissionsSystem::kSlots) throw std::runtime_error("The number of slots is wrong");
    Missions slots;
    for (const Json& entry : entries) slots.push_back(entry.is_null() ? nullptr : MissionFromJson(entry));
    return slots;
}

/// An unreadable file counts as missing, and is moved to where the next save cannot overwrite it.
std::optional<Missions> Load(const char* file, Missions (&read)(const std::vector<Json>&)) {
    try {
        if (const auto entries = StorageUtils::LoadBinary<std::vector<Json>>(file)) return read(*entries);
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("The missions in {} are unreadable and are set aside: {}", file, error.what()));
        StorageUtils::KeepAside(file, StorageUtils::kBinaryExtension);
    }
    return std::nullopt;
}

/// A failure is only logged: saves happen in the middle of a dash or a claim, which must go on.
void Save(const Missions& missions, const char* file) {
    // A save now would bring back state that is being deleted.
    if (StatePropertyBase::IsDeletingStateAndQuitting) return;
    Json entries = Json::array();
    for (const MissionPtr& mission : missions) entries.push_back(mission ? mission->ToJson() : Json());
    Log::Guarded([&] { StorageUtils::SaveBinary(entries, file); });
}

}  // namespace

void MissionsSystem::Start() {
    LoadPool();
    LoadSlots();
    const auto isClaimable = [](const MissionPtr& mission) { return mission && mission->Completed(); };
    // The slots decide, whatever number was stored: a mission completed in an earlier session does
    // not raise `OnComplete` again.
    NumClaimableMissions.SetValue(static_cast<int>(std::ranges::count_if(ActiveMissions, isClaimable)));
    // With the slots saved first, an interruption leaves a mission that has just left the pool in
    // both files rather than in neither.
    SaveSlots();
    SavePotentialMissions();

    // The delay lets every mission count the win first.
    GameManager::Instance().OnLevelWon.Subscribe(*this, [this](int) { SaveActiveMissions(false).Forget(); });
    GameManager::Instance().OnLevelLost.Subscribe(*this, [this](int) { SaveSlots(); });
}

void MissionsSystem::OnPause(bool paused) {
    // Mobile systems may end a paused app without a regular quit.
    if (paused) SaveSlots();
}

void MissionsSystem::OnQuit() {
    SaveSlots();
}

// The caller checks that the mission is completed, as `MissionItemCanvas` does, because the
// payment and the lower count follow in any case.
MissionPtr MissionsSystem::ClaimReward(const Mission& mission) {
    // Compares addresses, so another mission with the same values does not match.
    const auto slot = std::ranges::find(ActiveMissions, &mission, &MissionPtr::get);
    if (slot == ActiveMissions.end()) throw std::invalid_argument("Only an active mission can be claimed");

    // Keeps the mission alive after its slot is emptied, up to the event at the end.
    const MissionPtr claimed = std::exchange(*slot, nullptr);
    claimed->Stop();
    V::State().Coins.Add(claimed->Reward);
    NumClaimableMissions.Add(-1);
    // Queued before the choice, so with an empty pool the follow-up takes the slot itself. If
    // rewards of 25 and 50 are waiting, a follow-up of 50 goes last and the 25 is chosen.
    if (MissionPtr followUp = claimed->GetNextMission()) AddPotentialMission(std::move(followUp));
    MissionPtr replacement = ChooseNextMission();
    *slot = replacement;
    SavePotentialMissions();
    SaveSlots();
    OnMissionComplete.Raise(claimed, replacement);
    return replacement;
}

// Saves nothing itself; its callers here store both lists afterwards.
MissionPtr MissionsSystem::ChooseNextMission() {
    if (potentialMissions_.empty()) return nullptr;
    MissionPtr mission = potentialMissions_.front();
    potentialMissions_.erase(potentialMissions_.begin());
    StartMission(*mission);
    return mission;
}

void MissionsSystem::AddPotentialMission(MissionPtr mission) {
    // Comes first because it may set the reward that decides the place.
    mission->Init();
    // In a pool of 25, 50 and 50, a new 25 goes second and a new 50 last. The search relies on the
    // pool being in order already.
    const auto place = std::ranges::upper_bound(potentialMissions_, mission->Reward, {}, &Mission::Reward);
    potentialMissions_.insert(place, std::move(mission));
}

Task<> MissionsSystem::SaveActiveMissions(bool instant) {
    if (!instant) co_await AsyncUtils::WaitForSeconds(kSaveDelaySec);
    SaveSlots();
}

void MissionsSystem::SavePotentialMissions() const {
    Save(potentialMissions_, kPoolFile);
}

void MissionsSystem::LoadPool() {
    // Emptied even when a stored pool replaces it, so the scene's missions are not kept.
    const Missions firstPool = std::exchange(FirstPool, {});
    if (std::optional<Missions> stored = Load(kPoolFile, ReadPool)) {
        potentialMissions_ = std::move(*stored);
    } else {
        for (const MissionPtr& mission : firstPool) AddPotentialMission(mission);
    }
}

// A stored empty slot stays empty; the pool fills only slots that are absent, as on a first run or
// after an unreadable file.
void MissionsSystem::LoadSlots() {
    ActiveMissions = Load(kSlotsFile, ReadSlots).value_or(Missions());
    for (const MissionPtr& mission : ActiveMissions) {
        if (mission) StartMission(*mission);
    }
    while (ActiveMissions.size() < kSlots) ActiveMissions.push_back(ChooseNextMission());
}

void MissionsSystem::StartMission(Mission& mission) {
    // Subscribed before the mission starts to count, so that no completion is missed.
    mission.OnComplete.Subscribe(*this, [this](Mission& completed) {
        completed.OnComplete.Unsubscribe(*this);
        NumClaimableMissions.Add(1);
        // Stored at once, so a finished mission does not depend on a later save.
        SaveSlots();
    });
    mission.Start();
}

void MissionsSystem::SaveSlots() const {
    // A quit before the first frame finds nothing loaded, and must leave the file alone.
    if (!ActiveMissions.empty()) Save(ActiveMissions, kSlotsFile);
}
