#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/level_map/level_data.h"
#include "config/level_map/level_id.h"
#include "config/level_map/level_sets.h"
#include "config/mab.h"
#include "engine/async/task.h"
#include "engine/core/object.h"

/// Knows which named level stands at each position and which position the player is at. A slot with variants,
/// and every slot of a "MAB_" map, is filled by Thompson sampling when it is first needed. Level numbers
/// count from 1.
class LevelMapManager : public Object {
public:
    using SerializedLevelInfo = ::SerializedLevelInfo;
    using ActualLevels = ::ActualLevels;
    using ActualLevelSets = ::ActualLevelSets;
    /// The counts of one level number, by level name.
    using Arms = std::map<std::string, AlphaBeta>;

    enum class MABMode { None, Full, Sort, Variants };
    enum class MabScope { None, Global, Unconditioned, Conditioned };

    /// One candidate's score, and what it rests on: "mab_data", "mab_lvl_no_data" or "mab_not_ready".
    struct Sample {
        double value;
        std::string method;
    };

    /// The winner among some candidates.
    struct Choice {
        size_t index;
        std::string name;
        std::string method;
    };

    /// Set by the level generator; null before.
    static inline std::unique_ptr<LevelMapManager> Instance;

    /// Whether the list, with the choices made in it, is read from and written to its data file.
    bool SaveToDisk = true;

    /// Takes the run's one level list; throws when there already is one.
    void ApplyLevels(ActualLevelSets list);
    bool LevelsAlreadySet() const { return levels_.has_value(); }
    /// Finds a list unless one was applied, follows the active-level counters and starts any bandit.
    void AwakeInit();

    const LevelID& ActiveLevelID() const { return activeLevelID_; }
    const LevelSetID& ActiveLevelSetID() const { return activeLevelSetID_; }
    /// Brings the two above, and the stored flat level number, in step with the active-level counters.
    void UpdateLevelID();

    /// The slot's name as it stands, variants unresolved; nothing when there is no such slot.
    std::optional<std::string> PeekLevelNameBy1BasedLevelNum(int level_num,
                                                             const LevelSetID& level_set) const;
    /// The slot's final name, which is fixed by asking. The active set is the default.
    std::optional<std::string> GetAndCollapseLevelNameBy1BasedLevelNum(
        int level_num, const std::optional<LevelSetID>& level_set = {});
    std::optional<std::string> PeekActiveLevelName() const;
    std::optional<std::string> GetAndCollapseActiveLevelName();

    int TotalNumLevels() const;
    int NumLevelSets() const;
    bool HasLevelSets() const { return NumLevelSets() > 1; }
    std::vector<LevelSetID> AllLevelSetIDs() const;
    /// The first set's name; throws when there is no set.
    std::string FirstLevelSet() const;
    int GetNumLevelsInSet(const LevelSetID& levelSetID) const;
    std::optional<LevelSetID> TryGetLevelSetByNum(int levelSetNum) const;
    int GetFlatLevelNum(int levelSetLevelNum, int levelSetNum) const;
    /// Every level that some slot names, as a variant too.
    std::set<std::string> GetAllLevelNames() const;
    /// (position within its set, 0) for the first slot of that name, else (-1, -1).
    std::pair<int, int> Get1BasedLevelNumByLevelName(const std::string& level_name) const;

    /// The record of the active level; nothing before a list is applied.
    std::optional<Vantrel::Tessikit::LevelData> GetLevelData() const;
    /// The names of the active set up to the active level, joined by "|".
    std::optional<std::string> GetAllLevels() const;
    /// {type, desc, ver} of the active slot, {err} when there is no such slot, and null without a list.
    Json GetLevelMeta() const;

    /// Applies the stored list when it belongs to the configured map.
    void TryLoadLevelsFromDisk();
    /// Applies the configured map of the built-in document, or with `take_first` its first map.
    void LiveLevels_LoadFromResources(bool take_first);
    std::optional<ActualLevelSets> ParseLevels(const std::string& jsonText, bool asSets,
                                               bool take_first) const;
    static ActualLevels ParseLevelsInner(const Json& set);
    void SaveLevelsToDisk() const;

    /// Settles the default slots, loads the stored counts and starts fetching new ones.
    void MAB_Init();
    /// Fetches and stores the counts for variants, or those for the level order.
    Task<> MAB_Fetch_All(bool variants);
    /// Swaps the best level that is not yet final into the slot, and gives its name.
    std::string MAB_SetLevel(int level_num, const LevelSetID& level_set);
    std::string MAB_GetAndCollapseLevelName(int level_num, const LevelSetID& level_set);
    bool MAB_LevelIsResolved(int level_num, const LevelSetID& level_set) const;
    /// Puts the best of the "|"-separated variants into the slot, and gives its name.
    std::string MAB_ResolveVariants(int level_num, const LevelSetID& level_set, const std::string& variants);
    Choice MAB_ChooseLevel(const std::vector<std::string>& level_names, int level_num, bool variants) const;
    Sample MAB_GetBetaVal(const std::string& level_name, int level_num, bool variants) const;
    /// The counts that apply to a level number, or null.
    const Arms* MAB_GetData(int level_num, bool variants) const;
    /// The position and name of every slot that is not collapsed.
    std::vector<std::pair<int, std::string>> MAB_GetPossibleUnusedLevels(const LevelSetID& level_set) const;
    static Arms MAB_ParseJson(const Json& object);

private:
    /// Counts by level number.
    using Table = std::map<int, Arms>;

    const SerializedLevelInfo* FindSlot(int level_num, const LevelSetID& level_set) const;
    /// Throws when there is no such slot.
    SerializedLevelInfo& Slot(int level_num, const LevelSetID& level_set);
    void ReadLevelMapName();
    int ReadDefaultLevelCount() const;
    static void ReadTable(const Json& document, Table& table);

    std::string levelMapName_;
    std::optional<ActualLevelSets> levels_;
    LevelID activeLevelID_;
    LevelSetID activeLevelSetID_;

    MABMode mabMode_ = MABMode::None;
    /// How many leading slots keep their names.
    int mabDefaultLevels_ = 0;
    std::string mabBaseUrl_;
    Table levelCounts_;
    Table variantCounts_;
};
