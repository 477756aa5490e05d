// The part of LevelMapManager that chooses levels by Thompson sampling.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "config/http_utils.h"
#include "config/level_map/level_map_manager.h"
#include "config/rc_base.h"
#include "config/remote_config_base.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/storage/storage_utils.h"
#include "platform/http.h"
#include "platform/json_text.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

/// The table entry that stands for every level number.
constexpr int kGlobalKey = -1;
// Written to a slot's type by Settle. It is also the mark that MAB_LevelIsResolved tests, so both
// have to use the same text.
constexpr const char* kSettledType = "MAB";
constexpr int kFetchTimeoutMs = 30000;

// Whole levels and variants have separate tables, and each is stored under its own name so that
// one does not overwrite the other.
const char* StorageName(bool variants) {
    return variants ? "MAB_data_vars" : "MAB_data";
}

// Any setting other than "global" and "conditioned" counts as Unconditioned.
LevelMapManager::MabScope ConfiguredScope() {
    using enum LevelMapManager::MabScope;
    const std::string& scope = RCBase::conf().mab_scope;
    if (scope == "global") return Global;
    return scope == "conditioned" ? Conditioned : Unconditioned;
}

void Settle(SerializedLevelInfo& slot, std::string how) {
    slot.type = kSettledType;
    slot.desc = std::move(how);
}

}  // namespace

// Needs the loaded levels and the final levelMapName_, so AwakeInit calls it last. The default
// levels can be settled before any counts are read, because MAB_SetLevel returns for them without
// looking at a table. The upper bound keeps the loop within the first set, as Slot throws for a
// position past its end.
void LevelMapManager::MAB_Init() {
    mabBaseUrl_ = RemoteConfigBase::ConfigCdnBaseUrl() + AppInfo::system_name + "/mab";
    mabDefaultLevels_ = ReadDefaultLevelCount();
    const LevelSetID firstSet = TryGetLevelSetByNum(1).value_or(LevelSetID());
    for (int num = 1; num <= std::min(mabDefaultLevels_, GetNumLevelsInSet(firstSet)); ++num) {
        MAB_SetLevel(num, firstSet);
    }

    // The stored counts are read first, so choices can use them while the fetch is under way or
    // after it has failed. Each table is handled separately, and a problem with one leaves the
    // other usable.
    for (const bool variants : {false, true}) {
        Table& table = variants ? variantCounts_ : levelCounts_;
        try {
            ReadTable(StorageUtils::LoadObjectSync(StorageName(variants), Json::object()), table);
        } catch (const std::exception& failure) {
            // ReadTable may have filled some entries before it threw; the table starts empty
            // instead of half read.
            table.clear();
            VantrelAnalytics::Exception("MAB_data.load", failure);
        }
        MAB_Fetch_All(variants).Forget();
    }
}

// Reads entries of the form "name=count" separated by ";". With "main=3;alt=5" the map "alt" gets
// 5. The name is compared after ReadLevelMapName has removed the prefix, so the setting must hold
// the bare name. An entry whose count is not a number is passed over, and 0 means that no level is
// a default.
int LevelMapManager::ReadDefaultLevelCount() const {
    for (const std::string& item : StringExtensions::Split(RCBase::conf().mab_default_levels, ";")) {
        const std::vector<std::string> parts = StringExtensions::Split(item, "=");
        if (parts.size() < 2 || parts[0] != levelMapName_) continue;
        if (const auto count = StringExtensions::ToInt(parts[1])) return *count;
    }
    if (mabMode_ == MABMode::Full)
        VantrelAnalytics::Error("mab.no_default_levels", {{"err", "level map " + levelMapName_}});
    return 0;
}

Task<> LevelMapManager::MAB_Fetch_All(bool variants) {
    // These statuses are taken to mean that no data file exists. They are passed as expected codes
    // to keep HttpReq from logging a warning, and tested again below to keep the failure out of
    // analytics.
    const std::set<int64_t> missingCodes = {400, 403};
    const std::string url = fmt::format("{}/{}/{}", mabBaseUrl_, Http::PercentEncode(RCBase::conf().mab_goal),
                                        variants ? "data_variants.json" : "data_levels.json");
    DebugX::Log("MAB requesting url: " + url);
    try {
        const std::string text = co_await HttpUtils::HttpReq<std::string>(
            url, {.timeoutMs = kFetchTimeoutMs, .expectedCodes = missingCodes});
        Table& table = variants ? variantCounts_ : levelCounts_;
        // Fetched entries replace those with the same key, and keys missing from the answer keep
        // their stored counts. The merged table, not the answer, is what gets saved.
        ReadTable(ParseJsonText(text), table);

        Json stored = Json::object();
        // The entry for all levels is written under "-1" and not "global"; ReadTable turns that
        // back into the same key as a number.
        for (const auto& [key, arms] : table) stored[std::to_string(key)] = arms;
        co_await StorageUtils::SaveObject(std::move(stored), StorageName(variants));
        DebugX::Log("MAB remote data loaded successfully");
    } catch (const std::exception& failure) {
        // ResponseCodeOf gives 0 for a parsing or storage failure, so those go to analytics.
        if (missingCodes.contains(ResponseCodeOf(failure))) {
            DebugX::Log("MAB data file missing: " + url);
        } else {
            VantrelAnalytics::Exception("mab_fetch", failure);
        }
    }
}

// Throws at the first key that is neither "global" nor a number, with the entries before it
// already in the table. A caller that cannot accept a partial table must clear it.
void LevelMapManager::ReadTable(const Json& document, Table& table) {
    for (const auto& [name, arms] : document.get_ref<const Json::object_t&>()) {
        const std::optional<int> key = name == "global" ? kGlobalKey : StringExtensions::ToInt(name);
        if (!key) throw std::runtime_error("'" + name + "' is not a level number");
        table[*key] = MAB_ParseJson(arms);
    }
}

LevelMapManager::Arms LevelMapManager::MAB_ParseJson(const Json& object) {
    return object.get<Arms>();
}

// Settles which level a slot holds. Default levels keep their name; for others, the unused levels
// of the set compete and the winner's name is swapped in. The result is not marked as collapsed
// here, which is left to GetAndCollapseLevelNameBy1BasedLevelNum.
std::string LevelMapManager::MAB_SetLevel(int level_num, const LevelSetID& level_set) {
    SerializedLevelInfo& slot = Slot(level_num, level_set);
    if (level_num <= mabDefaultLevels_) {
        Settle(slot, "default");
        return slot.name;
    }

    auto candidates = MAB_GetPossibleUnusedLevels(level_set);
    const int lookahead = RCBase::conf().mab_lookahead;
    // Candidates are in slot order, so a lookahead of 5 with 20 unused levels keeps the first 5. A
    // value of 0 or less sets no limit.
    if (lookahead > 0 && lookahead < std::ssize(candidates)) candidates.resize(lookahead);
    std::vector<std::string> names;
    names.reserve(candidates.size());
    for (const auto& [position, name] : candidates) {
        // Variants are resolved at the candidate's own position and written to its slot, so the
        // swap below moves a final name and not a list of variants.
        names.push_back(
            Slot(position, level_set).HasVariants() ? MAB_ResolveVariants(position, level_set, name) : name);
    }

    // The names are in the same order as the candidates, so the chosen index also identifies the
    // slot to swap with.
    const Choice choice = MAB_ChooseLevel(names, level_num, /*variants=*/false);
    // By position: a search by name could find a fixed slot that holds the same level.
    std::swap(slot.name, Slot(candidates[choice.index].first, level_set).name);
    // Swapping keeps each name in the set: if slot 7 takes the level of slot 9, slot 9 gets the
    // former level of slot 7 and can offer it later.
    Settle(slot, choice.method);
    return slot.name;
}

// Sampling is random, so a second draw could give another level. A settled slot therefore returns
// its name without drawing.
std::string LevelMapManager::MAB_GetAndCollapseLevelName(int level_num, const LevelSetID& level_set) {
    return MAB_LevelIsResolved(level_num, level_set) ? Slot(level_num, level_set).name
                                                     : MAB_SetLevel(level_num, level_set);
}

bool LevelMapManager::MAB_LevelIsResolved(int level_num, const LevelSetID& level_set) const {
    const SerializedLevelInfo* slot = FindSlot(level_num, level_set);
    return slot && slot->type == kSettledType;
}

// `variants` may refer to the slot's own name, so the choice has to be finished before that name
// is overwritten. The suffix tells the two kinds of choice apart: "mab_data" becomes
// "mab_data_vars_".
std::string LevelMapManager::MAB_ResolveVariants(int level_num, const LevelSetID& level_set,
                                                 const std::string& variants) {
    const Choice choice = MAB_ChooseLevel(SplitVariants(variants), level_num, /*variants=*/true);
    SerializedLevelInfo& slot = Slot(level_num, level_set);
    slot.name = choice.name;
    Settle(slot, choice.method + "_vars_");
    return choice.name;
}

// Draws one sample for each name and takes the highest, so a level with weaker counts can still
// win at times. The method of the winner is returned with it and ends up in the slot's
// description.
LevelMapManager::Choice LevelMapManager::MAB_ChooseLevel(const std::vector<std::string>& level_names,
                                                         int level_num, bool variants) const {
    std::vector<float> scores;
    std::vector<std::string> methods;
    for (const std::string& name : level_names) {
        const Sample sample = MAB_GetBetaVal(name, level_num, variants);
        scores.push_back(static_cast<float>(sample.value));
        methods.push_back(sample.method);
    }
    const auto best = static_cast<size_t>(CollectionExtensions::MaxIndex(scores, std::identity()));
    return {best, level_names.at(best), methods.at(best)};
}

// A level without counts still takes part, with a sample drawn from empty counts. The method
// records whether the whole table entry was missing or just this level.
LevelMapManager::Sample LevelMapManager::MAB_GetBetaVal(const std::string& level_name, int level_num,
                                                        bool variants) const {
    const Arms* arms = MAB_GetData(level_num, variants);
    if (!arms) return {Mab::Sample({}), "mab_not_ready"};
    const auto arm = arms->find(level_name);
    if (arm == arms->end()) return {Mab::Sample({}), "mab_lvl_no_data"};
    return {Mab::Sample(arm->second), "mab_data"};
}

// Only the global scope changes the key: for level 12 it looks up -1, and the other two scopes
// look up 12. The pointer refers into the table and is null when there is no entry.
const LevelMapManager::Arms* LevelMapManager::MAB_GetData(int level_num, bool variants) const {
    const Table& table = variants ? variantCounts_ : levelCounts_;
    const auto entry = table.find(ConfiguredScope() == MabScope::Global ? kGlobalKey : level_num);
    return entry == table.end() ? nullptr : &entry->second;
}

// Keeps each position beside its name, as MAB_SetLevel needs the position for the swap. The loop
// stays within the set, so FindSlot gives a slot for each number.
std::vector<std::pair<int, std::string>> LevelMapManager::MAB_GetPossibleUnusedLevels(
    const LevelSetID& level_set) const {
    std::vector<std::pair<int, std::string>> unused;
    for (int num = 1; num <= GetNumLevelsInSet(level_set); ++num) {
        if (const SerializedLevelInfo* slot = FindSlot(num, level_set); !slot->collapsed)
            unused.emplace_back(num, slot->name);
    }
    return unused;
}
