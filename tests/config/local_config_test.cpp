/*
 * Starts the engine with settings documents and checks what ends up in the Config object, in the
 * reported experiment values and in the data files. Launch returns the filled Config, and files
 * left by one launch are seen by the next within the same test. Choices among weighted candidates
 * are kept in StickyConfigValues, a whole settings document in CachedConfigSettings. Files are
 * written with a delay, so the tests call Settle or Quit before they check what a launch has
 * stored.
 */
#include "config/config_fill.h"
#include "config/config_panel.h"
#include "config/rc_base.h"
#include "config_test.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/state/infra_state.h"
#include "platform/resources.h"
#include "services/analytics/beacon_sender.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

class LocalConfigTest : public ConfigTest {
protected:
    // The cache file holds the expanded form, with version and propSettings, so the short notation
    // is converted before it is written.
    void WriteCache(const char* document) const {
        WriteDataFile("CachedConfigSettings",
                      Json(RemoteConfigBase::ReadSimplifiedConfigSettingsJson(document)).dump());
    }
    // A key without a selected value gives JSON null, so a comparison fails instead of throwing.
    Json Experiment(const char* key) const { return engine->SelectedExperimentValues().value(key, Json()); }
};

TEST_F(LocalConfigTest, TheBuiltInDocumentsHoldExactlyTheKeysWithValuesOfTheirTypes) {
    for (const char* name : {"config.android", "config.ios"}) {
        const auto settings =
            RemoteConfigBase::ReadSimplifiedConfigSettingsJson(Resources::LoadText(name).value());
        // Equal counts, together with at() below throwing for an absent name, rule out both
        // missing and surplus keys.
        EXPECT_EQ(settings.propSettings.size(), Config::Type().Fields.size()) << name;
        for (const ConfigField& field : Config::Type().Fields) {
            for (const auto& candidate : settings.propSettings.at(field.Name).propValueSettings) {
                // Convert must hand the value back unchanged. A number written as text could still
                // be converted, but would fail here.
                EXPECT_EQ(ConfigValue::Convert(candidate.value, field.Type()), candidate.value) << field.Name;
            }
        }
    }
}

TEST_F(LocalConfigTest, EachEditionStartsInItsTheme) {
    for (const auto& [edition, theme] : {std::pair{"quillomar", "nature"},
                                         {"brentavo", "candy"},
                                         {"feldrune", "nature"},
                                         {"sorvinta", "cloud"},
                                         {"tavelline", "abstract"},
                                         {"grumhollow", "monster"}}) {
        // The edition decides the theme during the launch, so it has to be set first.
        AppInfo::system_name = edition;
        EXPECT_EQ(Launch().theme, theme);
    }
}

TEST_F(LocalConfigTest, AllShapesFillTheObjectWithoutTouchingTheNetwork) {
    // Five notations are mixed here: a bare value, a list of candidates, a list of value and
    // weight pairs, an object with one value and an object with weighted values. Values are also
    // converted to the field's type: 3.5 becomes 4, the text "false" becomes false and the number
    // 12 becomes "12".
    const Config& config = Launch(Json::parse(R"({
        "lives_initial": 3.5, "idle_sec": [0.25], "theme": [["cloud", 1], ["candy", 0]],
        "tutorial": {"value": "false"}, "music_name": {"values": [{"value": 12, "weight": 1}]}})"));
    EXPECT_EQ(config.lives_initial, 4);
    EXPECT_EQ(config.idle_sec, 0.25f);
    EXPECT_EQ(config.theme, "cloud");
    EXPECT_FALSE(config.tutorial);
    EXPECT_EQ(RCBase::GetValue("music_name"), "12");
    EXPECT_EQ(engine->WaitForConfigData().Result()->origin, ConfigOrigin::Default);

    Quit();
    // The theme was picked from candidates, so the pick is stored. A bare value such as that of
    // lives_initial leaves nothing to remember.
    EXPECT_EQ(DataFile("StickyConfigValues")["theme"]["value"], "cloud");
    EXPECT_FALSE(DataFile("StickyConfigValues").contains("lives_initial"));
    EXPECT_TRUE(DataFile("CachedConfigSettings").is_null());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LocalConfigTest, AChoiceStaysOverRestartsUnlessTheSettingOverridesIt) {
    EXPECT_EQ(Launch(Json::parse(R"({"lives_initial": [[1, 0], [2, 1]]})")).lives_initial, 2);
    // The weights now favour 1, but the 2 stored by the launch before is kept.
    EXPECT_EQ(Launch(Json::parse(R"({"lives_initial": [[1, 1], [2, 0]]})")).lives_initial, 2);
    EXPECT_EQ(Launch({{"lives_initial", 9}}).lives_initial, 9);
    // The bare 9 has also discarded the stored 2. Had that survived, this launch would give 2
    // again.
    EXPECT_EQ(Launch(Json::parse(R"({"lives_initial": [[1, 1], [2, 0]]})")).lives_initial, 1);
}

TEST_F(LocalConfigTest, PicksFollowTheirWeights) {
    const auto shareOfA = [](std::vector<PropValueSetting> candidates) {
        int count = 0;
        for (int draw = 0; draw < 4000; ++draw) count += SelectWeightedRandomValue(candidates) == "a";
        return count / 4000.0;
    };
    // Over 4000 draws the standard deviation of the share is about 0.007, so a tolerance of 0.03
    // makes a chance failure very rare.
    EXPECT_NEAR(shareOfA({{"a", 3}, {"b", 1}}), 0.75, 0.03);
    // Weights that are all 0 mean equal chances, here a quarter for each of the four, and not the
    // lack of a pick.
    EXPECT_NEAR(shareOfA({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}}), 0.25, 0.03);
    // With this earliest version on record the first candidate is taken on every draw, even though
    // "a" has weight 0.
    InfraState::Instance().EarliestVersion.SetValue("0.9");
    EXPECT_EQ(shareOfA({{"a", 0}, {"b", 1}}), 1);
}

TEST_F(LocalConfigTest, ANewExperimentCanSpareThoseWhoHavePlayed) {
    const Json setting = Json::parse(R"({"useFirstValueForExistingUsers": true,
                                         "values": [{"value": 1, "weight": 0}, {"value": 2, "weight": 1}]})");
    EXPECT_EQ(Launch({{"lives_initial", setting}}).lives_initial, 2);
    // By the second launch the player counts as an existing one, so the first value wins despite
    // its weight 0. Another key is needed, because the choice stored for lives_initial would hide
    // the rule.
    EXPECT_EQ(Launch({{"chests_initial", setting}}).chests_initial, 1);
}

TEST_F(LocalConfigTest, IrrelevanceSpreadsButKeysKeepTheirValues) {
    const Config& config = Launch(Json::parse(R"({"ads_enabled": false, "ads_show_rewarded": [true],
        "level_map": {"values": [{"weight": 1}]}, "mab_lookahead": [4], "rating_ask_first": [true]})"));
    // Irrelevance shows in the reports, not in the object: with ads_enabled false the experiment
    // reads NULL_VALUE, while the field still gets the document's true.
    EXPECT_TRUE(config.ads_show_rewarded);
    EXPECT_EQ(Experiment("ads_show_rewarded"), "NULL_VALUE");
    EXPECT_EQ(Experiment("rating_ask_first"), "NULL_VALUE");
    EXPECT_EQ(config.level_map, "");
    EXPECT_EQ(Experiment("mab_lookahead"), 4);
}

TEST_F(LocalConfigTest, RulesAreCheckedAndAppliedInDependencyOrder) {
    // Fills a type of just two fields and returns the reported values as text. The order of the
    // keys in that text shows which field was handled first.
    const auto fill = [](const char* dependency, std::vector<ConfigField::Rule> rulesOfUi) {
        ConfigData data;
        data.configSettings =
            RemoteConfigBase::ReadSimplifiedConfigSettingsJson(R"({"tutorial": [true], "ui": [true]})");
        ConfigLoadTrace trace;
        FillConfigObject(ConfigType::Of<Config>({{"tutorial", &Config::tutorial, {IfTrue(dependency)}},
                                                 {"ui", &Config::ui_enabled, rulesOfUi}}),
                         data, false, false, trace);
        return data.selectedExperimentValues.dump();
    };
    // tutorial is declared first but depends on ui, so ui is settled before it. The flavor rule
    // fails for ui, and tutorial becomes irrelevant along with it.
    EXPECT_EQ(fill("ui", {RelevantOnFlavor{.ExpectedValue = "quillomar"}}),
              R"({"ui":"NULL_VALUE","tutorial":"NULL_VALUE"})");
    // Each field now waits for the other, so no order exists and filling throws.
    EXPECT_THAT([&] { fill("ui", {IfTrue("tutorial")}); },
                ThrowsMessage<std::exception>(HasSubstr("Cyclic dependency found")));
    EXPECT_THAT([&] { fill("gone", {}); }, ThrowsMessage<std::exception>(HasSubstr("'gone' not found")));
}

TEST_F(LocalConfigTest, OnlyANewerSoundCacheWins) {
    WriteCache(R"({"_version": "1.2.1", "lives_initial": 8})");
    // 1.2.1 is newer than 1.2, so the cached 8 is used. At equal versions, two lines down, the
    // built-in 2 wins.
    EXPECT_EQ(Launch({{"_version", "1.2"}}).lives_initial, 8);
    EXPECT_EQ(BeaconSender::Commons().config_ver, "1.2.1");
    EXPECT_EQ(Launch({{"_version", "1.2.1"}, {"lives_initial", 2}}).lives_initial, 2);

    // One unusable value spoils the whole cache: idle_sec cannot be "soon", so the valid 8 is
    // dropped with it, even at version 9.0.
    WriteCache(R"({"_version": "9.0", "lives_initial": 8, "idle_sec": "soon"})");
    EXPECT_EQ(Launch({{"lives_initial", 2}}).lives_initial, 2);
    EXPECT_THAT(Events("config.local_gen_error"), SizeIs(1));

    // Text that breaks off midway already fails at parsing, which has an event of its own.
    WriteDataFile("CachedConfigSettings", "{\"version\": ");
    EXPECT_EQ(Launch({{"lives_initial", 2}}).lives_initial, 2);
    EXPECT_THAT(Events("config.local_cache_error"), SizeIs(1));
}

TEST_F(LocalConfigTest, ABadStickyValueIsReplacedByAConvertedPick) {
    WriteDataFile("StickyConfigValues", R"({"idle_sec": {"value": "soon"}})");
    EXPECT_EQ(Launch(Json::parse(R"({"idle_sec": [7]})")).idle_sec, 7.0f);
    EXPECT_EQ(Events("config.cast_fail").at(0)["propValue"], "soon");
    Settle();
    // Before Settle the file could still hold the old "soon".
    EXPECT_EQ(DataFile("StickyConfigValues")["idle_sec"]["value"], 7);
}

TEST_F(LocalConfigTest, ADamagedStickyFileReadsAsEmpty) {
    WriteDataFile("StickyConfigValues", "[1, 2");
    Launch();
    EXPECT_EQ(LogLinesWith("damaged sticky"), 1u);
}

TEST_F(LocalConfigTest, ClearingTheStorageOverrulesAWriteUnderWay) {
    WriteDataFile("CachedConfigSettings", R"({"version": "0.1", "propSettings": {}})");
    Launch();
    // The sticky values of this launch may still be on their way to the disk. A write that ends
    // later must not bring the file back, hence the Settle before the checks.
    RemoteConfigBase::ClearStorage();
    Settle();
    EXPECT_TRUE(DataFile("StickyConfigValues").is_null());
    EXPECT_TRUE(DataFile("CachedConfigSettings").is_null());
}

TEST_F(LocalConfigTest, WithoutAnyConfigurationTheErrorNamesTheCause) {
    // The document has a version but no settings, and no cache can stand in for it, so no Config
    // can be built.
    WriteResource("config.android.json", R"({"_version": "1.0"})");
    LaunchAsIs();
    EXPECT_EQ(RCBase::TryConf(), nullptr);
    EXPECT_THAT(Events("config.local_error"), SizeIs(1));
    // Where TryConf gives null, conf throws and passes on the reason found during the launch.
    EXPECT_THAT([] { RCBase::conf(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("does not contain a setting for property")));
}

TEST_F(LocalConfigTest, ARunTimeChangeStaysForExperimentsAndRevertsForScalars) {
    const Config& config = Launch({{"lives_initial", 5}});
    RCBase::SetValue("ads_source", "F");
    // The text "7" is converted to a number, and the reference taken before the change sees it,
    // because the object is updated in place.
    RCBase::SetValue("lives_initial", "7");
    EXPECT_EQ(config.lives_initial, 7);
    EXPECT_EQ(BeaconSender::Commons().experiments->at("lives_initial"), 7);

    // After the restart the bare 5 of the document beats the 7 set at run time, whereas ads_source
    // keeps its F.
    EXPECT_EQ(Launch({{"lives_initial", 5}}).lives_initial, 5);
    EXPECT_EQ(RCBase::conf().ads_source, "F");
}

TEST_F(LocalConfigTest, AnUnfitChangeLeavesNoTraceAndTheLastWriteOutlivesAQuit) {
    Launch();
    // Neither change can be applied: no field has this name, and "soon" is not a number. Both are
    // reported as events.
    RCBase::SetValue("no_such_key", 1);
    RCBase::SetValue("idle_sec", "soon");
    EXPECT_THAT(Events("ex.config.ChangeExperimentValue"), SizeIs(2));
    // Thirty changes follow each other without a Settle, and Quit has to leave the last one, 30,
    // on the disk.
    for (int lives = 1; lives <= 30; ++lives) RCBase::SetValue("lives_initial", lives);
    Quit();

    const Json sticky = DataFile("StickyConfigValues");
    EXPECT_EQ(sticky.at("lives_initial").at("value"), 30);
    EXPECT_FALSE(sticky.contains("no_such_key") || sticky.contains("idle_sec"));
}

TEST_F(LocalConfigTest, OverridesSkipWhatDoesNotParseAndUpdateOnlyExistingStickyValues) {
    const Config& config =
        Launch(Json::parse(R"({"lives_initial": [5], "chests_initial": 1, "theme": "nature"})"));
    // Overrides are read more strictly than documents: "2.5" is refused for chests_initial, while
    // a document's 3.5 for lives_initial is rounded to 4. Capitals in "FALSE" do no harm.
    engine->StartOverridingConfigValuesFromStrings({{"unknown", "1"},
                                                    {"chests_initial", "2.5"},
                                                    {"theme", "candy"},
                                                    {"lives_initial", "9"},
                                                    {"tutorial", "FALSE"}});
    Settle();
    EXPECT_EQ(std::tie(config.chests_initial, config.theme, config.lives_initial, config.tutorial),
              std::tuple(1, "nature", 9, false));
    EXPECT_EQ(LogLinesWith("Failed to parse config value"), 2u);
    // The override reaches the field and the stored value, but the reports still name 5, the value
    // the experiment selected.
    EXPECT_EQ(Experiment("lives_initial"), 5);
    EXPECT_EQ(DataFile("StickyConfigValues")["lives_initial"]["value"], 9);
    EXPECT_FALSE(DataFile("StickyConfigValues").contains("tutorial"));
}

TEST_F(LocalConfigTest, ThePanelListsRealChoicesAndRemovedValues) {
    Launch(Json::parse(R"({"lives_initial": [5], "chests_initial": ["5"], "idle_sec": [0.1, 0.2],
                           "mab_lookahead": [1, 2], "level_map": "plain"})"));
    RCBase::SetValue("lives_initial", 7);
    std::vector<std::string> labels;
    for (const ConfigPanelEntry& entry : ConfigPanelEntries(*engine)) labels.push_back(entry.label);
    // lives_initial has a single candidate and is listed because its current 7 is not that
    // candidate; idle_sec has two to choose from. The lone candidate of chests_initial and the
    // bare level_map offer no choice.
    EXPECT_THAT(labels, ElementsAre("lives_initial\n(removed val: 7)", "idle_sec"));
}

}  // namespace
