/*
 * Holds the loaded level map and answers which level sits in which slot. AwakeInit finds the map,
 * follows the active set and level in InfraState and prepares the sampling when it is needed. Peek
 * methods read a name as it stands, while the collapse methods fix it for good and save the map.
 * UpdateLevelID keeps the cached IDs and the flat number in step with the stored state, and
 * GetLevelData gathers all this for reporting.
 */
#include "config/level_map/level_map_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "config/rc_base.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

constexpr std::string_view kBanditPrefix = "MAB_";
/// The active level number comes from a saved file, and a damaged one must not exhaust the memory.
constexpr int kMaxListedLevels = 10000;

}  // namespace

// Accepts one map per manager. A map supplied from outside must come before AwakeInit, which then
// skips the disk and the resources; after a successful AwakeInit this call throws.
void LevelMapManager::ApplyLevels(ActualLevelSets list) {
    if (levels_) throw std::logic_error("Cannot load levels more than once");
    levels_ = std::move(list);
    SaveLevelsToDisk();
}

// The name is read first, since it tells which map is wanted. Sources are tried in turn, each only
// while levels_ is still empty: a map already applied, the saved file, the named map in the
// resources and finally the first map there. The IDs and the sampling come after that because they
// read the levels.
void LevelMapManager::AwakeInit() {
    ReadLevelMapName();
    if (SaveToDisk && !levels_) TryLoadLevelsFromDisk();
    if (!levels_) LiveLevels_LoadFromResources(false);
    if (!levels_) {
        const std::string message = "live_levels map " + levelMapName_ +
                                    " not found in resources or saved file. falling back on first";
        VantrelAnalytics::Error("live_levels.not_found", {{"err", message}});
        LiveLevels_LoadFromResources(true);
    }
    if (!levels_) throw std::runtime_error("The level sets document holds no level map");

    UpdateLevelID();
    InfraState& state = InfraState::Instance();
    state.ActiveLevelSetNum.OnChangeNoParams.Subscribe(*this, [this] { UpdateLevelID(); });
    state.ActiveLevelSetLevelNum.OnChangeNoParams.Subscribe(*this, [this] { UpdateLevelID(); });

    // Variants are chosen by sampling even when the map as a whole is not, so a single slot with
    // variants is enough to need the counts.
    if (mabMode_ == MABMode::Full ||
        std::ranges::any_of(levels_->all_levels(), &SerializedLevelInfo::HasVariants)) {
        MAB_Init();
    }
}

// A leading prefix turns on the full mode and is not part of the name: "MAB_main" becomes "main".
// Later occurrences go as well, so "MAB_a_MAB_b" becomes "a_b". A name that does not start with
// the prefix stays untouched.
void LevelMapManager::ReadLevelMapName() {
    levelMapName_ = RCBase::conf().level_map;
    if (!levelMapName_.starts_with(kBanditPrefix)) return;
    mabMode_ = MABMode::Full;
    for (size_t at = 0; (at = levelMapName_.find(kBanditPrefix, at)) != std::string::npos;) {
        levelMapName_.erase(at, kBanditPrefix.size());
    }
}

void LevelMapManager::UpdateLevelID() {
    InfraState& state = InfraState::Instance();
    // Falls back to set 1 when the stored set is not in this map. This method is itself subscribed
    // to that property, and the test for 1 avoids writing the same fallback again.
    if (const int stored = state.ActiveLevelSetNum.Value(); stored != 1 && !TryGetLevelSetByNum(stored)) {
        state.ActiveLevelSetNum.SetValue(1);
    }
    const int setNum = state.ActiveLevelSetNum.Value();
    activeLevelSetID_ = TryGetLevelSetByNum(setNum).value_or(LevelSetID());
    // The flat number has to be set before activeLevelID_ is built, which reads it back from the
    // state.
    state.ActiveLevelNumFlat.SetValue(GetFlatLevelNum(state.ActiveLevelSetLevelNum.Value(), setNum));
    activeLevelID_ = {state.ActiveLevelSetLevelNum.Value(), state.ActiveLevelNumFlat.Value(),
                      activeLevelSetID_};
}

// Gives null for a number outside the set or an unknown set, so a caller can test and read in one
// step. Numbers start at 1 and the vector at 0, so level 1 is element 0.
const SerializedLevelInfo* LevelMapManager::FindSlot(int level_num, const LevelSetID& level_set) const {
    const bool exists = level_num >= 1 && level_num <= GetNumLevelsInSet(level_set);
    return exists ? &levels_->Get(level_set)->levels[level_num - 1] : nullptr;
}

// The writable counterpart of FindSlot, for slots known to exist. It throws where FindSlot gives
// null: a set number of 0 becomes a huge index, which at() rejects.
SerializedLevelInfo& LevelMapManager::Slot(int level_num, const LevelSetID& level_set) {
    return levels_.value().sets.at(level_set.Num - 1).levels.at(level_num - 1);
}

std::optional<std::string> LevelMapManager::PeekLevelNameBy1BasedLevelNum(int level_num,
                                                                          const LevelSetID& level_set) const {
    const SerializedLevelInfo* slot = FindSlot(level_num, level_set);
    return slot ? std::optional(slot->name) : std::nullopt;
}

// Fixes the name on the first call and returns the same one afterwards. Without a set it uses the
// active one, and a slot that does not exist gives nothing and changes nothing.
std::optional<std::string> LevelMapManager::GetAndCollapseLevelNameBy1BasedLevelNum(
    int level_num, const std::optional<LevelSetID>& level_set) {
    const LevelSetID set = level_set.value_or(activeLevelSetID_);
    if (!FindSlot(level_num, set)) return std::nullopt;
    SerializedLevelInfo& slot = Slot(level_num, set);
    if (slot.collapsed) return slot.name;

    if (mabMode_ == MABMode::Full) MAB_GetAndCollapseLevelName(level_num, set);
    // A default level comes out of the step above with its variants still listed, and outside the
    // full mode that step does not run, so they are resolved here.
    if (slot.HasVariants()) MAB_ResolveVariants(level_num, set, slot.name);
    // Set only after the choice, because MAB_GetPossibleUnusedLevels leaves out collapsed slots
    // and this slot's own level must be able to compete. Saving afterwards records the choice
    // together with any swap.
    slot.collapsed = true;
    SaveLevelsToDisk();
    return slot.name;
}

std::optional<std::string> LevelMapManager::PeekActiveLevelName() const {
    return PeekLevelNameBy1BasedLevelNum(activeLevelID_.NumInLevelSet, activeLevelID_.LevelSetID);
}

std::optional<std::string> LevelMapManager::GetAndCollapseActiveLevelName() {
    return GetAndCollapseLevelNameBy1BasedLevelNum(activeLevelID_.NumInLevelSet, activeLevelID_.LevelSetID);
}

int LevelMapManager::TotalNumLevels() const {
    return levels_ ? levels_->AllLevelsCount() : 0;
}

int LevelMapManager::NumLevelSets() const {
    return levels_ ? static_cast<int>(levels_->sets.size()) : 0;
}

std::vector<LevelSetID> LevelMapManager::AllLevelSetIDs() const {
    return levels_ ? levels_->alllevelSetIDs() : std::vector<LevelSetID>();
}

// Throws when no levels are loaded, as at(0) finds no set.
std::string LevelMapManager::FirstLevelSet() const {
    return AllLevelSetIDs().at(0).Name;
}

int LevelMapManager::GetNumLevelsInSet(const LevelSetID& levelSetID) const {
    const ActualLevels* set = levels_ ? levels_->Get(levelSetID) : nullptr;
    return set ? set->Count() : 0;
}

// The number starts at 1: with three sets, 1 to 3 give an ID, and 0 or 4 give nothing.
std::optional<LevelSetID> LevelMapManager::TryGetLevelSetByNum(int levelSetNum) const {
    if (levelSetNum < 1 || levelSetNum > NumLevelSets()) return std::nullopt;
    return AllLevelSetIDs()[levelSetNum - 1];
}

// Adds the sizes of all earlier sets. With sets of 10, 8 and 12 levels, level 4 of set 3 is 4 + 10
// + 8 = 22.
int LevelMapManager::GetFlatLevelNum(int levelSetLevelNum, int levelSetNum) const {
    int flat = levelSetLevelNum;
    for (const LevelSetID& set : AllLevelSetIDs()) {
        if (set.Num < levelSetNum) flat += GetNumLevelsInSet(set);
    }
    return flat;
}

// A slot with variants contributes each of them, so the result can hold more names than there are
// slots. A name used in several slots appears once.
std::set<std::string> LevelMapManager::GetAllLevelNames() const {
    std::set<std::string> names;
    if (!levels_) return names;
    for (const SerializedLevelInfo& slot : levels_->all_levels()) {
        for (std::string& name : SplitVariants(slot.name)) names.insert(std::move(name));
    }
    return names;
}

std::pair<int, int> LevelMapManager::Get1BasedLevelNumByLevelName(const std::string& level_name) const {
    for (const LevelSetID& set : AllLevelSetIDs()) {
        for (int num = 1; num <= GetNumLevelsInSet(set); ++num) {
            if (FindSlot(num, set)->name == level_name) return {num, 0};
        }
    }
    return {-1, -1};
}

// Peeks at the name and does not collapse it, so reporting a level does not decide which level
// will be played.
std::optional<Vantrel::Tessikit::LevelData> LevelMapManager::GetLevelData() const {
    if (!levels_) return std::nullopt;
    InfraState& state = InfraState::Instance();
    return Vantrel::Tessikit::LevelData{.LevelNumFlat = state.ActiveLevelNumFlat.Value(),
                                        .LevelSetNum = state.ActiveLevelSetNum.Value(),
                                        .LevelSetLevelNum = state.ActiveLevelSetLevelNum.Value(),
                                        .LevelName = PeekActiveLevelName(),
                                        .AllLevels = GetAllLevels(),
                                        .MaxLevels = TotalNumLevels(),
                                        .WinCount = state.WinLevelCount.Value(),
                                        .SkipCount = state.SkipLevelCount.Value(),
                                        .Meta = GetLevelMeta()};
}

// Positions past the end of the set give empty names: with two levels "a" and "b" and an active
// number of 4 the result is "a|b||".
std::optional<std::string> LevelMapManager::GetAllLevels() const {
    const int activeNum = InfraState::Instance().ActiveLevelSetLevelNum.Value();
    if (TotalNumLevels() == 0 || activeNum < 1) return std::nullopt;
    std::vector<std::string> names;
    for (int num = 1; num <= std::min(activeNum, kMaxListedLevels); ++num) {
        names.push_back(PeekLevelNameBy1BasedLevelNum(num, activeLevelSetID_).value_or(""));
    }
    return fmt::to_string(fmt::join(names, "|"));
}

// The result is null before the levels are loaded and an object with "err" when the active number
// has no slot, so the two cases can be told apart.
Json LevelMapManager::GetLevelMeta() const {
    if (!levels_) return nullptr;
    const auto* slot = FindSlot(InfraState::Instance().ActiveLevelSetLevelNum.Value(), activeLevelSetID_);
    if (!slot) return {{"err", "invalid level num"}};
    return {{"type", OrNull(slot->type)}, {"desc", OrNull(slot->desc)}, {"ver", slot->ver}};
}
