/*
 * Checks the small helpers for collections, text, numbers, colours, operating systems and scenes,
 * mostly at their edges: ties, empty input, cycles, wrap-around and invalid text. The plain tests
 * compare results directly. Those that draw random numbers fix the seed first, so each run sees
 * the same draws. The last two need a scene, and there destruction and loading take effect only
 * after frames have run.
 */
#include <cmath>
#include <map>

#include "engine/scene/scene.h"
#include "foundation/foundation_test.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/color_utils.h"
#include "foundation/helpers/dictionary_extensions.h"
#include "foundation/helpers/game_object_extensions.h"
#include "foundation/helpers/math_utils.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/helpers/range_queue.h"
#include "foundation/helpers/scene_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/type_extensions.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

using SceneHelpersTest = EngineTest;
using Numbers = std::vector<int>;

TEST(CollectionTest, FirstOfEqualScoresWins) {
    using Scored = std::pair<char, int>;
    const std::vector<Scored> scores = {{'a', 1}, {'b', 3}, {'c', 3}, {'d', 1}};
    // Both b and c score 3; the earlier one is returned. Empty input gives an empty result, not an
    // error.
    EXPECT_EQ(CollectionExtensions::MaxBy(scores, &Scored::second)->first, 'b');
    EXPECT_EQ(CollectionExtensions::MinBy(scores, &Scored::second)->first, 'a');
    EXPECT_FALSE(CollectionExtensions::MinBy(Numbers{}, std::identity()));
    EXPECT_FALSE(CollectionExtensions::Random(Numbers{}));
}

TEST(CollectionTest, WeightedPickFollowsTheWeightsAndStaysInRange) {
    Random::Seed(1);
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[CollectionExtensions::WeightedRandomIndex(Numbers{0, 1, 0, 3, 0}, std::identity())];
    // A weight of 1 out of 4 should give about 1000 of 4000 picks. The matcher also fails if an
    // index of weight 0 is picked even once.
    EXPECT_THAT(picks,
                ElementsAre(Pair(1, testing::AllOf(testing::Gt(900), testing::Lt(1100))), testing::Key(3)));

    // So small a total makes the draw land on it about every other time.
    const std::vector<float> tiny = {std::numeric_limits<float>::denorm_min(), 0};
    // A draw equal to the total must still pick index 0 and not slide on to the entry of weight 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(CollectionExtensions::WeightedRandomIndex(tiny, std::identity()), 0);

    EXPECT_ANY_THROW(CollectionExtensions::WeightedRandom(Numbers{0, 0}, std::identity()));
    EXPECT_ANY_THROW(CollectionExtensions::WeightedRandom(Numbers{}, std::identity()));
    // The last argument turns the error for an impossible pick into an empty result.
    EXPECT_FALSE(CollectionExtensions::WeightedRandom(Numbers{}, std::identity(), true));
}

TEST(CollectionTest, DependenciesSortFirst) {
    std::map<int, Numbers> needs = {{1, {2, 4}}, {2, {4}}};
    // The lookup reads the map afresh on each call, so the cycle added later is seen. It also adds
    // an empty list for an item without needs.
    const auto sort = [&](bool throwOnCycle) {
        return CollectionExtensions::SortTopologically(
            Numbers{1, 2, 3}, [&](int item) { return needs[item]; }, throwOnCycle);
    };
    // Item 1 pulls in 2, which pulls in 4; 4 appears although it was not in the input. Unrelated 3
    // keeps its place at the end.
    EXPECT_THAT(sort(true), ElementsAre(4, 2, 1, 3));
    needs[4] = {1};
    EXPECT_EQ(FailureOf([&] { sort(true); }), "Cyclic dependency found");
    // Without the error, the link from 4 back to 1 is ignored and the order stays the same.
    EXPECT_THAT(sort(false), ElementsAre(4, 2, 1, 3));
}

TEST(CollectionTest, CheckedViewFailsOnlyOnReachingTheBadElement) {
    const Numbers numbers = {1, 2, -3};
    // The view tests elements as they are read, and the error text is built from the position of
    // the bad one, here 2.
    const auto checked = CollectionExtensions::ThrowIf(
        numbers, [](int n) { return n < 0; }, [](int position) { return std::to_string(position); });
    std::queue<int> walked;
    EXPECT_EQ(FailureOf([&] { CollectionExtensions::EnqueueRange(walked, checked); }), "2");
    // The two elements before the failure have already been queued and stay there.
    EXPECT_EQ(walked, CollectionExtensions::ToQueue(Numbers{1, 2}));
}

TEST(CollectionTest, EmptiedEntriesAndBatchesGoAway) {
    std::map<char, int> counts = {{'a', 2}};
    // Taking more than is there throws and leaves the count at 2, so the next line can bring it to
    // zero and drop the key.
    EXPECT_ANY_THROW(DictionaryExtensions::DecreaseCount(counts, 'a', 3));
    DictionaryExtensions::DecreaseCount(counts, 'a', 2);
    EXPECT_TRUE(counts.empty());

    auto byParity = CollectionExtensions::ToDictionaryOfLists(
        Numbers{1, 2, 3, 1}, [](int n) { return n % 2; }, std::identity());
    DictionaryExtensions::RemoveFromList(byParity, 0, 2);
    // The odd list is 1, 3, 1, and only the first 1 goes. The even list lost its only element, and
    // its key with it.
    DictionaryExtensions::RemoveFromList(byParity, 1, 1);
    // Looking up a missing key gives an empty list without adding the key, as the next check
    // confirms.
    EXPECT_TRUE(DictionaryExtensions::GetSafeList(byParity, 0).empty());
    EXPECT_THAT(byParity, ElementsAre(Pair(1, Numbers{3, 1})));

    RangeQueue<int> queue;
    for (const int n : {1, 2, 3}) queue.Enqueue(n);
    queue.RemoveRange(1);
    // Asking for more than the queue holds returns what is left, oldest first.
    EXPECT_THAT(queue.PeekRange(100), ElementsAre(2, 3));
}

TEST(TextTest, CutsSplitsAndEscapes) {
    using namespace StringExtensions;
    // The cap includes the four characters of the ending, leaving room for four letters.
    EXPECT_EQ(CapLength("abcdefghij", 8), "abcd ...");
    EXPECT_EQ(CapLength("abcdefgh", 8), "abcdefgh");
    // Counts characters, not bytes: é takes two bytes in UTF-8, yet one é and the ending make
    // five.
    EXPECT_EQ(CapLength("ééééééé", 5), "é ...");
    // A cap shorter than the ending cuts the ending itself.
    EXPECT_EQ(CapLength("abcdef", 2), " .");
    EXPECT_THAT(ParseAsStringArray("a, ,,b "), ElementsAre("a", "", "b"));
    EXPECT_THAT(ParseAsIntArray("1, -2 3"), ElementsAre(1, -2, 3));
    // A number with trailing letters is refused as a whole, not read as 12.
    EXPECT_ANY_THROW(ParseAsIntArray("1,12x"));
    EXPECT_THAT(SplitLast("a.b.c", '.'), ElementsAre("a.b", "c"));
    // Null fields are left out, spaces become plus signs, other characters are escaped byte by
    // byte in lower case, and true is written with a capital.
    EXPECT_EQ(
        TypeExtensions::ObjectPublicFieldsToQueryString({{"q", "a b&é"}, {"no", nullptr}, {"on", true}}),
        "q=a+b%26%c3%a9&on=True");
}

TEST(NumberTest, WrapsAndNumerals) {
    // The % operator of C++ would give -1 here.
    EXPECT_EQ(MathExtensions::Mod(-1, 5), 4);
    // The last pair guards the rounding: 360 minus a millionth is 360 again as a float, and that
    // has to become 0.
    const std::pair<float, float> angles[] = {{370, 10}, {-10, 350}, {360, 0}, {-1e-6f, 0}};
    for (const auto& [angle, wrapped] : angles) EXPECT_EQ(MathUtils::Clamp0360(angle), wrapped);
    EXPECT_EQ(MathUtils::ToRomanNumeral(1994), "MCMXCIV");
    // Neither 4000 nor a negative number has a numeral here; both are errors.
    EXPECT_ANY_THROW(MathUtils::ToRomanNumeral(4000));
    EXPECT_ANY_THROW(MathUtils::ToRomanNumeral(-1));
}

TEST(NumberTest, NormalSamplesHaveTheirMeanAndSpread) {
    Random::Seed(1);
    std::vector<float> samples, squaredErrors;
    for (int i = 0; i < 10'000; ++i) {
        samples.push_back(MathUtils::GetNormalDistributionRandomNumber(10, 2));
        squaredErrors.push_back((samples.back() - 10) * (samples.back() - 10));
    }
    EXPECT_NEAR(CollectionExtensions::AverageOrDefault(samples), 10, 0.1);
    // The mean squared error is the variance, so a spread of 2 should give 4.
    EXPECT_NEAR(CollectionExtensions::AverageOrDefault(squaredErrors), 4, 0.2);
}

TEST(NumberTest, NormalSampleStaysFiniteWhenTheDrawIsOne) {
    const auto windToADrawOfOne = [] {
        // This seed and offset lead to a draw of exactly 1, the end of the range, which random
        // sampling would hardly ever hit.
        Random::Seed(56389);
        Random::Generator().discard(613);
    };
    windToADrawOfOne();
    // Stops here if the generator no longer gives that draw, since the check below would then
    // prove nothing. Reading the value uses it up, so the generator is wound again.
    ASSERT_EQ(Random::Value(), 1);
    windToADrawOfOne();
    EXPECT_TRUE(std::isfinite(MathUtils::GetNormalDistributionRandomNumber(10, 2)));
}

TEST(ColorTest, HexAndHsvConvertBothWays) {
    EXPECT_EQ(ColorUtils::HexStrToColor("#3080c0"), Color::Hex(0x3080c0));
    // Four digits are red, green, blue and alpha, one each, so this is red with alpha 0.
    EXPECT_EQ(ColorUtils::HexStrToColor("f000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(ColorUtils::HexStrToColor("red"), (Color{1, 0, 0, 1}));
    // Unreadable text falls back to white, whereas empty text below is an error.
    EXPECT_EQ(ColorUtils::HexStrToColor("00g"), Colors::kWhite);
    EXPECT_ANY_THROW(ColorUtils::HexStrToColor(""));

    const auto near = [](float value) { return testing::FloatNear(value, 1e-5f); };
    // The grey and the black have no hue, as their channels are equal, yet they must come back
    // unchanged too.
    for (const uint32_t rgb : {0xc03080, 0x80c030, 0x3080c0, 0x808080, 0x000000}) {
        const Color color = Color::Hex(rgb, 0.5f);
        // Setting the hue makes the colour opaque: alpha goes in as 0.5 and comes out as 1.
        EXPECT_THAT(ColorExtensions::SetHue(color, ColorExtensions::GetHue(color)),
                    FieldsAre(near(color.r), near(color.g), near(color.b), 1));
    }
    EXPECT_NEAR(ColorExtensions::GetHue(Color::Hex(0x00ff00)), 1 / 3.0, 1e-6);
}

TEST(OsTest, DescriptionsAndScreensAreClassified) {
    using namespace OSUtils;
    // Only the major version is kept. An unknown system is reported as Other with its whole text,
    // but a known name without a version throws.
    EXPECT_THAT(ParseOsData("Windows 10 (10.0.0) 64bit"), FieldsAre("Windows", "10"));
    EXPECT_THAT(ParseOsData("Mac OS X 10.15.7"), FieldsAre("Mac OS", "10"));
    EXPECT_THAT(ParseOsData("iOS 14.2"), FieldsAre("iPhone OS", "14"));
    EXPECT_THAT(ParseOsData("Android OS 9 / API-28"), FieldsAre("Android OS", "9"));
    EXPECT_THAT(ParseOsData("Linux 5.4"), FieldsAre("Other", "Linux 5.4"));
    for (const char* text : {"Windows", "Android OS", "iOS"}) EXPECT_ANY_THROW(ParseOsData(text)) << text;

    // Long screens count as phones whatever their size: 2400 to 1080 is over 2 to 1, although the
    // diagonal would be 26 inches at this density.
    EXPECT_EQ(DeviceTypeOfScreen(1080, 2400, 100), DeviceType::Phone);
    EXPECT_EQ(DeviceTypeOfScreen(1536, 2048, 264), DeviceType::Tablet);
    // The same pixels as the tablet above, but at 500 per inch the diagonal is 5.1 inches instead
    // of 9.7.
    EXPECT_EQ(DeviceTypeOfScreen(2048, 1536, 500), DeviceType::Phone);
    // A density of 0 still gets a classification; only a screen without size is unknown.
    EXPECT_EQ(DeviceTypeOfScreen(720, 1280, 0), DeviceType::Tablet);
    EXPECT_EQ(DeviceTypeOfScreen(0, 0, 96), DeviceType::Unknown);
}

TEST_F(SceneHelpersTest, ObjectsAreClonedHiddenAndCleared) {
    using namespace GameObjectExtensions;
    struct Marker : Component {};
    const TemplateOf<Marker> recipe("Marker", [](GameObject& object) { object.Add<Marker>(); });
    GameObject& parent = Scene::Create("Parent");
    parent.localPosition = {5, 0};
    // The position is in world space, so under a parent at {5, 0} it becomes {2, 1} locally.
    const Marker& source = recipe.Instantiate({.parent = &parent, .position = Vec2(7, 1)});
    source.GetObject().localScale = {2, 3};

    // The clone takes the source's current position and scale, neither of which the recipe knows
    // about.
    const Ref<GameObject> twin = Clone(source, recipe).GetObject();
    EXPECT_EQ(twin->localPosition, Vec2(2, 1));
    EXPECT_EQ(twin->localScale, Vec2(2, 3));
    {
        // The action undoes itself at the end of the block. Hiding the parent hides the twin along
        // with it.
        const UndoableAction hidden = TemporaryDeactivate(parent);
        EXPECT_FALSE(twin->ActiveInHierarchy());
    }
    EXPECT_TRUE(twin->ActiveInHierarchy());

    // Still alive when its object is gone, so its undo at the end of the test has to cope with
    // that.
    const UndoableAction outlivesItsObject = TemporaryActivate(*twin);
    ClearChildren(parent);
    // Children are destroyed only when the next frame runs, so the reference still holds here.
    EXPECT_FALSE(IsDestroyed(twin));
    RunFrames();
    EXPECT_TRUE(IsDestroyed(twin));
    // A reference that was never set does not count as destroyed.
    EXPECT_FALSE(IsDestroyed(Ref<GameObject>()));
}

TEST_F(SceneHelpersTest, AdditiveSceneLoadsOnce) {
    int builds = 0;
    for (const char* name : {"First", "Extra"}) {
        Scene::Register(name, [&] { ++builds; });
        SceneUtils::LoadSceneAdditiveIfNeeded(name).Forget();
        // Lets each load finish before the next name is registered.
        RunFrames(2);
    }
    // Already loaded, so the result is there at once and nothing is built again; the flag makes
    // the scene the active one.
    EXPECT_EQ(SceneUtils::LoadSceneAdditiveIfNeeded("Extra", true).Result(), "Extra");
    EXPECT_EQ(Scene::ActiveName(), "Extra");
    EXPECT_EQ(builds, 2);
    EXPECT_ANY_THROW(SceneUtils::LoadSceneAdditiveIfNeeded("Unknown").Result());
}

}  // namespace
