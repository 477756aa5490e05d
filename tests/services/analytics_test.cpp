/*
 * Checks the content of analytics events: merged property bags, level events, the device report,
 * touch traces and button clicks. Most tests start the services, cause an event and read its bags
 * back by event name. Comparing dumped text also fixes the order of the keys. The level-change
 * test plays real levels and reads the queued beacons, because it needs their metadata too.
 */
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/state/infra_state.h"
#include "services/analytics/button_analytics.h"
#include "services/analytics/vantrel_analytics.h"
#include "services_test.h"
#include "support/level_test.h"
#include "ui/widgets/animated_button.h"

using namespace testing;

namespace {

TEST(PropertyBags, LaterKeysWinAndKeepTheirPlace) {
    using namespace VantrelAnalytics;
    // The repeated key b takes the later value 3 but stays in second place. Null bags are skipped
    // by MergeAll, and nulls alone give null, not an empty object.
    EXPECT_EQ(Merge({{"a", 1}, {"b", 2}}, {{"c", 4}, {"b", 3}}).dump(), R"({"a":1,"b":3,"c":4})");
    EXPECT_EQ(Merge({}, {}), Json::object());
    EXPECT_TRUE(MergeAll({Json(), Json()}).is_null());
    EXPECT_EQ(MergeAll({Json(), Json{{"a", 1}}, Json{{"a", 2}}}).dump(), R"({"a":2})");
}

TEST_F(ServicesTest, LevelEventsCarryTheContextUnderTheCallersKeys) {
    StartServices();
    VantrelAnalytics::Level_Lost({{"stars", 3}, {"level_num", 9}});
    // The caller's level_num replaces the context's in its place, while stars is new and goes
    // last. Context values that are not known are sent as null and not left out.
    EXPECT_EQ(Bags("level.lost").at(0).dump(),
              R"({"level_num":9,"level_set_num":null,"level_set_level_num":null,"level_name":null,)"
              R"("max_levels":null,"win_count":null,"skip_count":null,"play_num":0,"duration":null,)"
              R"("meta":null,"all_levels":null,"stars":3})");

    // This second lies before Level_Ready and must not count, so the duration is 2 and not 3.
    RunSeconds(1);
    VantrelAnalytics::Level_Ready();
    RunSeconds(2);
    VantrelAnalytics::Level_Quit();
    EXPECT_NEAR(Bags("level.quit").at(0)["duration"].get<double>(), 2, 0.02);
}

TEST_F(ServicesTest, TheDeviceReportIsComplete) {
    StartServices();
    const Json report = VantrelAnalytics::GetRunProps();
    // Adding or removing a property of the report means changing this number.
    EXPECT_EQ(report.size(), 104u);
    EXPECT_EQ(report["screen_width"], 720);
}

TEST_F(ServicesTest, TouchesAreTracedAndBelongToTheLevelThatWasLeft) {
    StartServices({{"touch_flush_interval_ms", 2000}});
    // Level 3 is left while its trace is still waiting. The change to level 4 sends that trace
    // under 3, and the later one goes out through the 2-second interval.
    InfraState::Instance().ActiveLevelNumFlat.SetValue(3);
    Input::SendMouseButton(true, {100.7f, 200.2f});
    RunFrames(10);
    Input::SendMouseMove({103, 200.2f});
    RunFrames(2);
    Input::SendMouseButton(false, {103, 200.2f});
    RunFrames(2);
    InfraState::Instance().ActiveLevelNumFlat.SetValue(4);

    Input::SendTouch(1, TouchPhase::Began, {1, 2});
    Input::SendTouch(2, TouchPhase::Began, {3, 4});
    RunSeconds(5);

    const auto traces = Bags("app.touches");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0]["level_num"], 3);
    // A sample is a time followed by coordinates cut to whole numbers, so 100.7 becomes 100.
    // Holding still for ten frames adds no sample, and the release is a time alone. Two fingers in
    // one frame share a sample.
    EXPECT_THAT(traces[0]["touches"].get<std::string>(),
                MatchesRegex(R"([0-9]+,100,200\|[0-9]+,103,200\|[0-9]+\|)"));
    EXPECT_EQ(traces[1]["level_num"], 4);
    EXPECT_THAT(traces[1]["touches"].get<std::string>(), EndsWith(",1,2,3,4|"));
}

class TracedLevels : public LevelTest {};

TEST_F(TracedLevels, ATraceSentAtALevelChangeDescribesTheLevelItWasMadeIn) {
    // With an interval of a minute the timer cannot send the trace, so the level change must. By
    // the time it is read the game is in level 2, yet both bag and metadata have to name level 1.
    Play("L\n,p,f,g\nL\n,p,f,f,g", {{"touch_flush_interval_ms", 60000}});
    Input::SendMouseButton(true, {100, 200});
    RunFrames(2);
    Input::SendMouseButton(false, {100, 200});
    Press(Key::N);
    ASSERT_TRUE(RunUntil([] { return Player().IsAlive() && TheGame().PrettyLevelNum() == 2; }));

    std::vector<Json> traces;
    for (const auto& beacon : BeaconSender::QueuedBeacons()) {
        if (beacon.event != "app.touches") continue;
        const Json bag = Json::parse(beacon.data);
        traces.push_back(
            {bag["level_num"], bag["level_name"], beacon.meta["level_num"], beacon.meta["level_name"]});
    }
    EXPECT_THAT(traces, ElementsAre(Json{1, "1", 1, "1"}));
}

TEST_F(ServicesTest, BothButtonKindsOnOneObjectReportAndKeepTheirOwnHandlers) {
    StartServices();
    GameObject& object = Scene::Create("Panel").AddChild("Play");
    auto& plain = object.Add<Button>();
    auto& animated = object.Add<AnimatedButton>();
    std::vector<std::pair<std::string, size_t>> heard;
    plain.onClick.Subscribe(*this, [&] { heard.emplace_back("plain", Bags("ui.button_click").size()); });
    animated.onClick.Subscribe(*this,
                               [&] { heard.emplace_back("animated", Bags("ui.button_click").size()); });
    // The analytics component is added after both handlers, but its event is already counted when
    // they run: 1 for the first click, 2 for the second. A handler reacts to its own button alone.
    object.Add<ButtonAnalytics>();

    plain.onClick.Raise();
    animated.onClick.Raise();
    EXPECT_THAT(heard, ElementsAre(Pair("plain", 1), Pair("animated", 2)));
    EXPECT_EQ(Bags("ui.button_click").at(0)["name"], "Panel: Play");
}

}  // namespace
