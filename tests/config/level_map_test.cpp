/*
 * Checks which level the level map manager hands out, from the built-in maps, the lists stored on
 * disk and the bandit's data. Tests launch a configuration that names a map, start a manager on a
 * small set list and ask for levels by number. Starting a second manager in the same test plays
 * the part of a restart, since it finds the files that the first one stored.
 */
#include "config/level_map/level_map_manager.h"
#include "config_test.h"
#include "foundation/state/infra_state.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LevelMapTest : public ConfigTest {
protected:
    /// Starts a fresh manager on a built-in document whose only map, "m", has these sets.
    LevelMapManager& StartMap(const char* sets) {
        WriteResource("level_sets.android.json", std::string(R"({"m": {"sets": )") + sets + "}}");
        // Lets the previous manager's writes finish, as the new one may read those files.
        if (LevelMapManager::Instance) Settle();
        LevelMapManager::Instance = std::make_unique<LevelMapManager>();
        LevelMapManager::Instance->AwakeInit();
        return *LevelMapManager::Instance;
    }

    static std::vector<std::string> Names(const LevelMapManager& map) {
        std::vector<std::string> names;
        // Asks for numbers 1, 2, 3 and so on until one has no name, so the list ends at the first
        // gap.
        while (const auto name =
                   map.PeekLevelNameBy1BasedLevelNum(std::ssize(names) + 1, map.ActiveLevelSetID())) {
            names.push_back(*name);
        }
        return names;
    }

    Json StoredSlot(int index) const { return DataFile("curr_level_sets")["sets"][0]["levels"][index]; }

    InfraState& state = InfraState::Instance();
};

TEST_F(LevelMapTest, TheActiveLevelFollowsTheCountersAcrossSets) {
    Launch({{"level_map", "m"}});
    EXPECT_FALSE(LevelMapManager().GetLevelData());
    // There is no set 7, and starting the map moves the counter back to 1.
    state.ActiveLevelSetNum.SetValue(7);
    LevelMapManager& map =
        StartMap(R"([{"levels": ["a", "b"]}, {"name": "second", "levels": ["c", 4, "e"]}])");
    EXPECT_EQ(state.ActiveLevelSetNum.Value(), 1);
    EXPECT_EQ(map.FirstLevelSet(), "no-name");
    // Once the manager has started, a list can no longer be applied; the next test applies it
    // beforehand.
    EXPECT_THROW(map.ApplyLevels({}), std::logic_error);

    state.ActiveLevelSetNum.SetValue(2);
    state.ActiveLevelSetLevelNum.SetValue(2);
    // Level 2 of the second set follows the two levels of the first, so its flat number is 2 + 2 =
    // 4 of 5. The numeric entry 4 is read as the name 4, and the list of levels stops at the
    // active one.
    const auto record = map.GetLevelData().value();
    EXPECT_EQ(std::tie(record.LevelNumFlat, record.LevelName, record.AllLevels, record.MaxLevels),
              std::tuple(4, "4", "c|4", 5));
    EXPECT_EQ(map.ActiveLevelID().NameCollapse(), "4");
    EXPECT_EQ(map.Get1BasedLevelNumByLevelName("e"), std::pair(3, 0));

    // One past the set's three levels: there is no name, and the joined list gains an empty last
    // entry.
    state.ActiveLevelSetLevelNum.SetValue(4);
    EXPECT_FALSE(map.GetAndCollapseActiveLevelName());
    EXPECT_EQ(map.GetAllLevels(), "c|4|e|");
    EXPECT_EQ(map.GetLevelMeta()["err"], "invalid level num");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LevelMapTest, AnAppliedListIsUsedAsItIsAndNotStored) {
    Launch();
    LevelMapManager map;
    map.SaveToDisk = false;
    map.ApplyLevels({"main", {{.levels = {{"1"}, {"2"}}}}});
    map.AwakeInit();
    EXPECT_EQ(map.GetAndCollapseLevelNameBy1BasedLevelNum(2), "2");
    EXPECT_TRUE(DataFile("curr_level_sets").is_null());
}

TEST_F(LevelMapTest, AVariantIsChosenOnceAndKeptOverARestart) {
    Launch({{"level_map", "m"}});
    // The bar separates two variants of a single level, and the blanks around it are dropped.
    LevelMapManager& map = StartMap(R"([{"levels": ["a | b"]}])");
    EXPECT_THAT(map.GetAllLevelNames(), ElementsAre("a", "b"));
    const std::string chosen = map.GetAndCollapseLevelNameBy1BasedLevelNum(1).value();
    EXPECT_THAT(chosen, testing::AnyOf("a", "b"));
    EXPECT_EQ(StoredSlot(0)["desc"], "mab_not_ready_vars_");
    // The stored choice wins over the changed built-in list, so a player keeps the level already
    // chosen.
    EXPECT_THAT(Names(StartMap(R"([{"levels": ["new"]}])")), ElementsAre(chosen));
}

TEST_F(LevelMapTest, FallsBackFromStoredListsToTheFirstBuiltInMap) {
    const char* sets = R"([{"levels": ["built in"]}])";
    // A list in this older form is still used, as its map name equals the configured one.
    WriteDataFile("curr_levels", R"({"level_map_name": "m", "levels": [{"name": "legacy"}]})");
    Launch({{"level_map", "m"}});
    EXPECT_THAT(Names(StartMap(sets)), ElementsAre("legacy"));

    // Neither the stored list nor the built-in document has this map, so the first built-in map is
    // played and both events are queued once.
    Launch({{"level_map", "other"}});
    EXPECT_THAT(Names(StartMap(sets)), ElementsAre("built in"));
    EXPECT_THAT(Events("live_levels.no_resources"), SizeIs(1));
    EXPECT_THAT(Events("live_levels.not_found"), SizeIs(1));

    // A file cut off after the brace must not stop the start.
    WriteDataFile("curr_level_sets", "{");
    // The sole candidate has a weight but no value, so the key yields no map name.
    Launch(Json::parse(R"({"level_map": {"values": [{"weight": 1}]}})"));
    EXPECT_THAT(Names(StartMap(sets)), ElementsAre("built in"));
}

TEST_F(LevelMapTest, TheBanditSwapsByPositionWithinItsLookahead) {
    server.Answer("/quillomar/mab/a b/data_levels.json", {.body = R"({"global": {
        "x": {"alpha": 9000, "beta": 1000}, "y": {"alpha": 0, "beta": 9000}, "z": {"alpha": 90000, "beta": 0}}})"});
    // The refused variants file must not disturb the level counts, and no fetch error is reported
    // for it.
    server.Answer("/quillomar/mab/a b/data_variants.json", {.status = 403});
    Launch({{"level_map", "MAB_m"},
            {"mab_default_levels", "other=3;m=1"},
            {"mab_lookahead", 2},
            {"mab_scope", "global"},
            {"mab_goal", "a b"}});
    LevelMapManager& map = StartMap(R"([{"levels": ["x", "y", "x", "z"]}])");
    // The counts have to arrive before the first choice is made.
    Settle();
    EXPECT_EQ(DataFile("MAB_data")["-1"]["x"]["alpha"], 9000);
    EXPECT_THAT(Events("ex.mab_fetch"), IsEmpty());

    // Level 1 stays x. For level 2 the bandit sees positions 2 and 3, y and x, and takes x, whose
    // alpha is 9000 against 0 for y. The two swap places, giving x, x, y, z. The stronger z is at
    // position 4, beyond the lookahead of 2.
    map.GetAndCollapseLevelNameBy1BasedLevelNum(1);
    map.GetAndCollapseLevelNameBy1BasedLevelNum(2);
    EXPECT_THAT(Names(map), ElementsAre("x", "x", "y", "z"));
    EXPECT_EQ(StoredSlot(0)["desc"], "default");
    EXPECT_EQ(StoredSlot(1)["desc"], "mab_data");

    // Now positions 3 and 4 are in view, y and z, and z wins. The empty built-in list shows that
    // the levels come from the disk.
    EXPECT_EQ(StartMap("[]").GetAndCollapseLevelNameBy1BasedLevelNum(3), "z")
        << "from the stored list and counts";
}

TEST_F(LevelMapTest, BadBanditInputIsReportedAndPlayGoesOn) {
    WriteDataFile("MAB_data", "[");
    server.Answer("/quillomar/mab/g/data_levels.json", {.body = R"({"1": 5})"});
    // Neither entry gives m a usable number, which is reported once the map starts.
    Launch({{"level_map", "MAB_m"}, {"mab_default_levels", "m;m=many"}, {"mab_goal", "g"}});
    LevelMapManager& map = StartMap(R"([{"levels": ["only"]}])");
    Settle();
    EXPECT_EQ(Events("mab.no_default_levels").at(0)["err"], "level map m");
    EXPECT_THAT(Events("ex.MAB_data.load"), SizeIs(1));
    EXPECT_THAT(Events("ex.mab_fetch"), SizeIs(2));
    // With the stored data, the fetched data and the default count all unusable, the map still
    // hands out its level.
    EXPECT_EQ(map.GetAndCollapseLevelNameBy1BasedLevelNum(1), "only");
}

}  // namespace
