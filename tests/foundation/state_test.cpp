/*
 * Checks state properties from the single stored value up to the whole state tree. A property
 * turns its name into a preference key, reads through it, and decides by its timing what a change
 * writes. States register their properties and child states, and these are then found by name, by
 * type or through a reference. Many tests write preferences directly to imitate an earlier run, or
 * make a second property with the same name to prove that the value really went through storage.
 */
#include <cmath>
#include <limits>
#include <memory>

#include "foundation/edition/state.h"
#include "foundation/foundation_test.h"
#include "foundation/state/state_property_ref.h"
#include "foundation/state/vantrel_prefs.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/preferences.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using StateTest = FoundationTest;

struct ChildState : StateBase {
    explicit ChildState(StateBase* parent) : StateBase("ChildState", parent) {}
    // Has the same name as the parent's property, so that a lookup from the parent has to choose.
    IntStateProperty shadowed{this, "shared"};
    IntStateProperty deep{this, "deep"};
};

struct ParentState : StateBase {
    ParentState() : StateBase("ParentState") {}
    // Declared, and so constructed, before the parent's own properties. The lookup test still
    // expects those first, so the order must not follow from construction.
    ChildState child{this};
    IntStateProperty shared{this, "shared"};
    BoolStateProperty flag{this, "flag"};
};

TEST_F(StateTest, EveryKindIsStoredUnderItsKeyAndReadBack) {
    const DateTime date = *DateTime::Parse("1970-01-01");
    // Each property here is a temporary. The reads further down use new objects, so what they
    // return has to come from the preferences.
    LongStateProperty("big").SetValue(std::numeric_limits<int64_t>::min());
    // The legacy name replaces the whole key, "game." included, so the value lands under "old.on".
    BoolStateProperty("on", {}, {.legacyPrefName = "old.on"}).SetValue(true);
    FloatStateProperty("ratio").SetValue(0.25f);
    StringStateProperty("null").SetValue(std::nullopt);
    StringStateProperty("empty").SetValue("");
    DateTimeStateProperty("seen").SetValue(date);
    EnumStateProperty<CameraPreset>("cam").SetValue(CameraPreset::_4_3);

    // Preferences have no 64-bit kind, so a long is kept as text under a prefix of its own. A date
    // is kept as a long, which is why its key has both prefixes.
    EXPECT_EQ(Preferences::GetString("vantrel_long_game.big"), "-9223372036854775808");
    EXPECT_EQ(Preferences::GetInt("old.on"), 1);
    EXPECT_EQ(Preferences::GetFloat("game.ratio"), 0.25f);
    // Null has a marker text of its own, so it differs from the empty text and from a missing key.
    // When read back it also wins over the initial value.
    EXPECT_EQ(Preferences::GetString("game.null"), "__NULL_VAL__");
    // Ticks of 100 nanoseconds since the year 1: 719162 days up to 1970 times 864000000000 ticks a
    // day.
    EXPECT_EQ(Preferences::GetString("vantrel_long_vantrel_datetime_game.seen"), "621355968000000000");
    EXPECT_EQ(Preferences::GetInt("vantrel_enum_game.cam"), 2);

    EXPECT_EQ(LongStateProperty("big").Value(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(StringStateProperty("null", [] { return "initial"; }).Value(), std::nullopt);
    EXPECT_EQ(StringStateProperty("empty").Value(), "");
    EXPECT_EQ(DateTimeStateProperty("seen").Value(), date);
    EXPECT_EQ(EnumStateProperty<CameraPreset>("cam").ToString(), "_4_3");
    EXPECT_TRUE(LongStateProperty("big").ValueSet());
    EXPECT_TRUE(DateTimeStateProperty("seen").ValueSet());
    EXPECT_TRUE(EnumStateProperty<CameraPreset>("cam").ValueSet());
}

TEST_F(StateTest, UnusableStoredValuesReadAsTheDefault) {
    // Text after the number and a value beyond 64 bits both give the default and are neither cut
    // short nor clamped. Only spaces around the number are accepted.
    const std::pair<const char*, int64_t> longs[] = {
        {"", 7}, {"12abc", 7}, {"99999999999999999999", 7}, {" 42 ", 42}};
    for (const auto& [text, expected] : longs) {
        Preferences::SetString("vantrel_long_n", text);
        EXPECT_EQ(VantrelPrefs::GetLong("n", 7), expected) << text;
    }
    const DateTime fallback(5);
    // The low 62 bits of both numbers are all ones, about 4.6e18 ticks, which is past the end of
    // the year 9999.
    for (const int64_t stored : {int64_t{-1}, std::numeric_limits<int64_t>::max()}) {
        VantrelPrefs::SetLong("vantrel_datetime_d", stored);
        EXPECT_EQ(VantrelPrefs::GetDateTime("d", fallback), fallback);
    }
    Preferences::SetInt("vantrel_enum_e", -1);
    EXPECT_EQ(VantrelPrefs::GetEnum("e", CameraPreset::_5_4), CameraPreset::_5_4);
    Preferences::SetInt("two", 2);
    // The default is true, so false here comes from the stored 2: a number other than 0 is not
    // enough to read as true.
    EXPECT_FALSE(VantrelPrefs::GetBool("two", true));
}

TEST_F(StateTest, FirstReadStoresNothingUnlessTheFixerChangesTheValue) {
    const IntStateProperty fresh("fresh", [] { return 3; });
    EXPECT_EQ(fresh.Value(), 3);
    EXPECT_FALSE(fresh.ValueSet());

    Preferences::SetInt("game.lives", 9);
    IntStateProperty lives("lives", {},
                           {.persistedValueFixer = [](int stored) { return std::min(stored, 5); }});
    // The fixer turns the stored 9 into 5 and writes it back, but this correction is not a change
    // that listeners hear of.
    lives.OnChangeNoParams.Subscribe(*this, [] { ADD_FAILURE(); });
    EXPECT_EQ(lives.Value(), 5);
    EXPECT_EQ(Preferences::GetInt("game.lives"), 5);
}

TEST_F(StateTest, OnlyRealChangesAreReported) {
    Preferences::SetInt("game.coins", 7);
    IntStateProperty coins("coins");
    std::vector<std::pair<int, int>> changes;
    coins.OnChangeNoParams.Subscribe(*this, [&] { changes.emplace_back(-1, -1); });
    coins.OnChange.Subscribe(*this,
                             [&](int previous, int current) { changes.emplace_back(previous, current); });

    // Nothing has read the property yet, so the previous value is reported as 0 and not as the
    // stored 7. Setting 4 again and the refused subtraction, 4 being less than 5, report nothing.
    coins.SetValue(4);
    coins.SetValue(4);
    EXPECT_FALSE(coins.SubtractIfPossible(5));
    EXPECT_THAT(changes, ElementsAre(Pair(0, 4), Pair(-1, -1)));

    std::vector<int> bound;
    // Bind calls the listener at once with the current 4, then again for each change.
    coins.Bind(*this, [&](int value) { bound.push_back(value); });
    EXPECT_TRUE(coins.SubtractIfPossible(4));
    EXPECT_THAT(bound, ElementsAre(4, 0));

    // NaN is unequal to itself, so a plain comparison would report a change each time. The counter
    // allows the one call that Bind makes itself.
    FloatStateProperty ratio("ratio", [] { return NAN; }, {.persistTiming = PersistTiming::Never});
    ratio.Bind(*this, [calls = 0]() mutable { EXPECT_EQ(++calls, 1); });
    ratio.Value();
    ratio.SetValue(NAN);
}

TEST_F(StateTest, TimingDecidesWhatReachesStorage) {
    Preferences::SetInt("game.memory", 8);
    IntStateProperty memory("memory", {}, {.persistTiming = PersistTiming::Never});
    // With Never the stored 8 is not even read: the sum is 0 + 1. The 8 also stays on disk as it
    // was.
    memory.Add(1);
    EXPECT_EQ(memory.Value(), 1);

    IntStateProperty("urgent", {}, {.persistTiming = PersistTiming::Immediately}).SetValue(2);
    // Read straight from the file with no flush before it, because Immediately has to reach the
    // disk and not just the preferences in memory.
    const Json onDisk = Json::parse(*Files::Read(DataFolder::Root() / "prefs.json"));
    EXPECT_EQ(onDisk.at("game.urgent"), 2);
    EXPECT_EQ(onDisk.at("game.memory"), 8);
}

TEST_F(StateTest, NothingComesBackAfterAWipe) {
    State state;
    // The dictionary still holds this entry in memory after the wipe, so one later write would
    // bring it back together with the new one.
    state.Infra.PurchasedIAPs.SetValue("no_ads", true);
    Preferences::DeleteAll();
    StatePropertyBase::IsDeletingStateAndQuitting = true;

    state.Coins.SetValue(5);
    state.Infra.PurchasedIAPs.SetValue("other", true);
    EXPECT_EQ(state.Coins.Value(), 5);
    EXPECT_FALSE(Preferences::HasKey("game.coins"));
    EXPECT_FALSE(Preferences::HasKey("game.purchased_iaps"));
}

TEST_F(StateTest, DictionaryIsOneCompactText) {
    DictStatePropertyOf<std::string, int> counts("counts", [] { return 5; });
    // A missing key gives the initial value of 5, while "b" below is stored with its 0, so a zero
    // is not treated as missing.
    EXPECT_EQ(counts.GetValue("missing"), 5);
    counts.SetValues({{"a", 3}, {"b", 0}});
    EXPECT_EQ(Preferences::GetString("game.counts"), R"({"a":3,"b":0})");
    EXPECT_EQ((DictStatePropertyOf<std::string, int>("counts").GetValue("a")), 3);

    // Both a wrong key and a value of the wrong type are refused before anything changes, so the
    // count stays at 2.
    EXPECT_ANY_THROW(counts.SetValueAsObject(counts.GetInitialKeyObject(), 1));
    EXPECT_ANY_THROW(counts.SetValueAsObject(std::string("c"), true));
    EXPECT_EQ(counts.Count(), 2);

    counts.Remove("a");
    counts.RemoveAsObject(std::string("b"));
    // Removing the last entry stores the null marker and not "{}".
    EXPECT_EQ(Preferences::GetString("game.counts"), "__NULL_VAL__");
}

TEST_F(StateTest, UnreadableDictionaryIsLoggedAndEmpty) {
    // Broken JSON, an array, and an object with one good and one bad entry. In the last case the
    // good entry is dropped as well, so nothing half read is used.
    for (const char* text : {"{broken", "[1]", R"({"a":true,"b":[]})"}) {
        Preferences::SetString("game.bought", text);
        EXPECT_EQ((DictStatePropertyOf<std::string, bool>("bought").Count()), 0) << text;
    }
    EXPECT_EQ(TimesLogged("'game.bought' is unreadable"), 3);
}

TEST_F(StateTest, LookupPrefersAStatesOwnProperties) {
    ParentState state;
    EXPECT_EQ(&state.GetProp("shared"), &state.shared);
    EXPECT_THAT(state.GetSingleStateProperties<int>(),
                ElementsAre(&state.shared, &state.child.shadowed, &state.child.deep));
    // Names are case sensitive: the child does have a "deep".
    EXPECT_EQ(FailureOf([&] { state.GetProp("Deep"); }), "State property 'Deep' was not found");
    EXPECT_EQ(FailureOf([&] { state.GetSingleProp<int>("flag"); }),
              "State property 'flag' is not of type 'int'");
}

TEST_F(StateTest, ThereIsOneRootAndReferencesResolveAgainstIt) {
    // The reference can be made before there is a root, since the path is resolved only when the
    // property is asked for.
    const BoolStatePropertyRef hand("infra.show_hand");
    EXPECT_ANY_THROW(hand.StateProperty());

    State state;
    EXPECT_EQ(&hand.StateProperty(), &state.Infra.ShowHand);
    // The number has to be raised with each property added to InfraState.
    EXPECT_EQ(state.Infra.StateProperties().size(), 50u);
    EXPECT_EQ(FailureOf([] { State second; }), "Multiple classes names 'State' derive from 'StateBase'");
    EXPECT_EQ(FailureOf([] { InfraState second; }), "More than one instance of InfraState exists");
    // The failed constructors must neither take over nor clear what the first instances
    // registered.
    EXPECT_EQ(StateBase::GetRootState(), &state);
    EXPECT_EQ(InfraState::TryInstance(), &state.Infra);
}

TEST_F(StateTest, OverridesSkipBadTextAndStopAtAnUnknownName) {
    State state;
    // The entries are applied in order and the unknown name throws, so those before it stay
    // applied and "tight_view" after it is never reached. Bad text is logged and skipped. A
    // leading space, a plus sign and capitals in "TRUE" are accepted.
    EXPECT_ANY_THROW(state.SetStateValuesFromStrings({{"max_revives", "abc"},
                                                      {"install_referrer", "text"},
                                                      {"cam.preset", "1"},
                                                      {"purchased_iaps", "{}"},
                                                      {"coins", " +250"},
                                                      {"force_dev", "TRUE"},
                                                      {"unknown", "1"},
                                                      {"tight_view", "true"}}));
    EXPECT_EQ(state.Coins.Value(), 250);
    EXPECT_TRUE(state.Infra.ForceDev.Value());
    EXPECT_EQ(state.MaxRevives.Value(), 1);
    EXPECT_FALSE(state.TightView.Value());
    EXPECT_EQ(TimesLogged("Failed to parse state value"), 3);
    EXPECT_EQ(TimesLogged("State value set: "), 2);
}

}  // namespace
