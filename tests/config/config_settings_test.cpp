/*
 * Pins down how configuration documents are parsed and how their values are compared and
 * converted. One key is written in its accepted and rejected shapes, and the accepted ones also go
 * through JSON and back, as a cached copy would. The remaining tests cover the order of version
 * strings, conversion between key types and the rules by which one key's relevance depends on
 * another.
 */
#include "config/config_settings.h"

#include <gmock/gmock.h>

#include "config/config_value.h"
#include "config/relevance.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ConfigSettings WithKey(const std::string& value) {
    // The null note shows that such underscore entries are skipped: a null under an ordinary key
    // fails the document.
    return ConfigSettings::FromDocument(
        Json::parse(R"({"_version": "1.2", "_note": null, "key": )" + value + "}"));
}

TEST(ConfigSettings, EachShapeGivesItsCandidatesAndOptionsAndSurvivesTheCache) {
    // A bare 7 becomes one candidate of weight 1 and is not sticky. A plain array shares a weight
    // of 1, so four items get 0.25 each, while pairs keep their own weights, 3 and 0.5. In a
    // values list a missing weight counts as 0 and a missing value as null. The first-value flag
    // takes effect with values but not with a single value.
    const struct {
        const char* value;
        const char* candidates;
        bool sticky, override, first;
    } cases[] = {
        {"7", "[[7, 1]]", false, true, false},
        {"[1, 2, 3, 4]", "[[1, 0.25], [2, 0.25], [3, 0.25], [4, 0.25]]", true, false, false},
        {R"([["a", 3], ["b", 0.5]])", R"([["a", 3], ["b", 0.5]])", true, false, false},
        {R"({"value": 2, "isSticky": true, "useFirstValueForExistingUsers": true})", "[[2, 1]]", true, true,
         false},
        {R"({"value": null, "values": [{"value": 1}, {"weight": 2}]})", "[[1, 0], [null, 2]]", true, false,
         false},
        {R"({"values": [], "isSticky": false, "overrideSticky": true, "useFirstValueForExistingUsers": true})",
         "[]", false, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.value);
        // Writes the settings to JSON and reads them back, so a field lost on the way would show
        // up here.
        const auto settings = Json(WithKey(expected.value)).get<ConfigSettings>();
        EXPECT_EQ(settings.version, "1.2");
        ASSERT_EQ(settings.propSettings.size(), 1u);
        const PropSetting& setting = settings.propSettings.at("key");
        Json candidates = Json::array();
        for (const auto& each : setting.propValueSettings)
            candidates.push_back(Json::array({each.value, each.weight}));
        EXPECT_EQ(candidates, Json::parse(expected.candidates));
        EXPECT_EQ(std::tie(setting.isSticky, setting.overrideSticky, setting.useFirstValueForExistingUsers),
                  std::tie(expected.sticky, expected.override, expected.first));
    }
}

TEST(ConfigSettings, AMalformedKeyFailsTheDocument) {
    // An empty message is contained in every text, so those rows check just that something is
    // thrown.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"isSticky": true})", "Either value or values must be set in a property object"},
        {"null", "Unsupported property type in config: Null"},
        {"[{}]", "Unsupported array type in config: Object"},
        {"[]", "empty"},
        {"[[1]]", ""},
        {R"([[1, "heavy"]])", ""},
        {R"({"values": [1]})", ""},
        {R"({"values": 1})", ""},
    };
    for (const auto& [value, message] : cases) {
        EXPECT_THAT([&] { WithKey(value); }, ThrowsMessage<std::exception>(HasSubstr(message))) << value;
    }
}

TEST(ConfigSettings, VersionsCompareByNumberedParts) {
    // Where all shared parts are equal, the shorter version is the lower one.
    EXPECT_LT(CompareVersionStrings("1.2", "1.2.0"), 0);
    // Parts compare as numbers, 10 against 9, and the first difference decides however many parts
    // follow.
    EXPECT_GT(CompareVersionStrings("1.10", "1.9.9.9"), 0);
    EXPECT_EQ(CompareVersionStrings("01.2", "1.2"), 0);
    // Accepted versions have two to four parts, and signs, letters and empty parts are refused.
    for (const char* bad : {"", "1", "1.", "1.-2", "1.x", "1.2.3.4.5"}) {
        EXPECT_ANY_THROW(CompareVersionStrings(bad, "1.0")) << bad;
    }
    EXPECT_ANY_THROW(CompareVersionStrings("1.0", std::nullopt));
}

TEST(ConfigValue, ConvertsBetweenTheKeyTypes) {
    using enum ConfigValueType;
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is trimmed and its
    // case ignored when it becomes a Bool, any nonzero number such as 0.5 is true, and null stays
    // null as Text.
    const std::tuple<Json, ConfigValueType, Json> fits[] = {
        {2.5, Int, 2},          {3.5, Int, 4},       {true, Int, 1},   {"-12", Int, -12},
        {" tRUe ", Bool, true}, {0.5, Bool, true},   {0, Bool, false}, {"0.1", Float, 0.1},
        {false, Text, "False"}, {2.50, Text, "2.5"}, {3.0, Text, "3"}, {nullptr, Text, nullptr}};
    for (const auto& [value, type, expected] : fits)
        EXPECT_EQ(ConfigValue::Convert(value, type), expected) << value;

    // 2147483648 is one more than a 32-bit integer holds, and 1e300 exceeds the range of a float.
    // The text "1" is no Bool, although the number 0.5 is accepted as one.
    const std::pair<Json, ConfigValueType> unfit[] = {{"1", Bool},       {nullptr, Bool},      {"2.5", Int},
                                                      {2147483648, Int}, {UINT64_MAX, Int},    {1e300, Float},
                                                      {"x", Float},      {Json::array(), Text}};
    for (const auto& [value, type] : unfit)
        EXPECT_THROW(ConfigValue::Convert(value, type), std::invalid_argument) << value;
}

TEST(Relevance, NullIgnoresNotAndExpectedValuesCompareWithTheirType) {
    const RelevantIfAttribute unless{.FieldName = "key", .Not = true};
    EXPECT_TRUE(unless.DoesDependencyValueMatch(false));
    EXPECT_FALSE(unless.DoesDependencyValueMatch(true));
    // Null matches here despite Not, but fails below once a value is expected.
    EXPECT_TRUE(unless.DoesDependencyValueMatch(nullptr));
    EXPECT_FALSE(unless.DoesDependencyValueMatch(3));
    EXPECT_FALSE(IfEquals("key", 1).DoesDependencyValueMatch(nullptr));
    // The kind of number counts as well as its size, so 1.0 does not match an expected 1.
    EXPECT_FALSE(IfEquals("key", 1).DoesDependencyValueMatch(1.0));
    EXPECT_TRUE(IfEquals("key", 1).DoesDependencyValueMatch(1));
}

}  // namespace
