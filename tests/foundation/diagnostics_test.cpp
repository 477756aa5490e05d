/*
 * Checks logging, profiling sections and frame-rate reports against exact texts and numbers. The
 * clocks are controlled: RunFrames and RunSeconds advance engine time, while ShiftWallClock moves
 * the wall clock that sections are measured by. Logging and profiling keep static state that the
 * tests read back through LogStrings, FlushSections and the accumulated lists. Several
 * expectations depend on the order of steps, since flushing empties what it returns.
 */
#include <thread>

#include "engine/core/frame_timing.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/fps_counter.h"
#include "foundation/diagnostics/fps_display.h"
#include "foundation/diagnostics/fps_service.h"
#include "foundation/foundation_test.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/game_clock.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using DiagnosticsTest = FoundationTest;

/// One frame that takes that long by the wall clock.
void MarkFrameOf(double milliseconds) {
    // Whatever RunFrames really takes is subtracted from the shift: if it used 1 ms of a 40 ms
    // frame, the clock moves by the other 39.
    const int64_t before = TimeUtils::UnixTimeMs();
    RunFrames();
    Time::ShiftWallClock((milliseconds - static_cast<double>(TimeUtils::UnixTimeMs() - before)) / 1000);
    ProfilingUtils::MarkFrame();
}

TEST_F(DiagnosticsTest, ProductionKeepsAllButErrorsOffTheConsole) {
    std::vector<std::string> console;
    // Declared after the list it writes to, so the subscription ends before the list is destroyed.
    const Lifetime listener;
    Log::OnMessage().Subscribe(listener,
                               [&](Log::Level, const std::string& text) { console.push_back(text); });
    // Logged before the environment changes, so it still reaches the console, yet it leaves no
    // record in the developer log.
    DebugX::Log("early", true);
    AppInfo::env = "production";
    RunSeconds(1.5);
    DebugX::Log("plain");
    DebugX::LogWarning("careful");
    DebugX::LogError("broken");

    // In production the plain text and the warning stay off the console, but all three messages
    // are recorded with their time, here 1.5 seconds.
    EXPECT_THAT(console, ElementsAre("early<color=dummy></color>", "broken"));
    EXPECT_THAT(LoggingService::LogStrings(),
                ElementsAre("[1.500] plain", "<color=orange>[1.500] careful</color>",
                            "<color=red>[1.500] broken</color>"));
}

TEST_F(DiagnosticsTest, AbroadNothingIsLoggedButMarksStillCount) {
    InfraState state;
    state.CountryCode.SetValue("DE");
    DebugX::LogError("unheard");
    // Joining makes sure the other thread has tried to log before the records are read.
    std::jthread([] { DebugX::LogError("unheard"); }).join();
    // The mark is kept although logging is off; otherwise the check for it below would report it
    // as missing.
    DebugX::MarkSet("Passed");
    EXPECT_THAT(LoggingService::LogStrings(), testing::IsEmpty());

    state.CountryCode.SetValue("QJ");
    DebugX::AssertSet("Passed");
    DebugX::AssertSet("Skipped");
    EXPECT_THAT(LoggingService::LogStrings(), ElementsAre(HasSubstr("Dependency 'Skipped' is not set")));
}

TEST_F(DiagnosticsTest, LogKeepsTheNewestRecordsAndAnnouncesErrorsOnce) {
    int announcements = 0;
    LoggingService::Instance().OnNewErrorLogRecords.Subscribe(*this, [&] { ++announcements; });
    // Only records 201 and 202 are errors, and one record more than the log holds is added, so
    // record 1 drops out.
    for (int i = 1; i <= 202; ++i) LoggingService::AddLogRecord(std::to_string(i), i > 200 ? "error" : "");
    LoggingService::Instance().Update();
    // The second update finds no new errors and stays silent; both errors were covered by one
    // announcement.
    LoggingService::Instance().Update();

    EXPECT_EQ(LoggingService::LogStrings().size(), 201u);
    EXPECT_EQ(LoggingService::LogStrings().front(), "2");
    EXPECT_EQ(LoggingService::ErrorCount(), 2);
    EXPECT_EQ(announcements, 1);
}

TEST_F(DiagnosticsTest, SectionsAreListedByCost) {
    const std::pair<const char*, int> samples[] = {{"often", 3}, {"once", 12}, {"often", 3}, {"often", 4}};
    for (const auto& [name, milliseconds] : samples) {
        const auto section = ProfilingUtils::ProfileSection(name);
        // Moves the clock while the section is open; it closes at the end of the loop body.
        Time::ShiftWallClock(milliseconds / 1000.0);
    }
    ProfileScope stray = ProfilingUtils::ProfileSection("stray");
    // Ending a section on another thread is logged, and the section is left out of the lists
    // below.
    std::jthread([&] { stray.Dispose(); }).join();

    EXPECT_EQ(TimesLogged("Section 'stray' starts and ends on different threads"), 1);
    EXPECT_EQ(ProfilingUtils::FlushSections()->at("often").outer_frames, 3);
    // The first flush took everything, so there is nothing left; the accumulated list below is not
    // affected.
    EXPECT_FALSE(ProfilingUtils::FlushSections());
    // Sorted by total time, not by count: 12 ms once comes before 3 + 3 + 4 = 10 ms, whose mean is
    // cut to 3.
    EXPECT_THAT(ProfilingUtils::GetAccumSections(),
                ElementsAre("[12ms] <b>once</b>", "[10ms / 3 = 3ms] <b>often</b>"));
    EXPECT_THAT(ProfilingUtils::GetAccumMultiFrameMainThreadSpans(), testing::IsEmpty());
}

TEST_F(DiagnosticsTest, SpanCountsTheFramesInsideIt) {
    {
        const auto span = ProfilingUtils::ProfileSection("span");
        for (const int milliseconds : {40, 20, 120}) MarkFrameOf(milliseconds);
    }
    // The total is 40 + 20 + 120 = 180 ms, over four frames 45 each. Only the 40 and 20 ms frames
    // count as inner: their mean of 30 ms gives 33 fps, and only the first, at 25 fps, falls below
    // the 30, 40 and 50 marks.
    EXPECT_THAT(ProfilingUtils::GetAccumMultiFrameMainThreadSpans(),
                ElementsAre("[<b>33</b>fps] <b>span</b> (<b>0</b>%<10fps, <b>0</b>%<20fps, <b>50</b>%<30fps, "
                            "<b>50</b>%<40fps, <b>50</b>%<50fps, <b>180</b>ms = <b>4</b>fr * <b>45</b>ms, "
                            "longest frame: <b>40</b>ms, <b>1</b> samples, <b>2</b> inner frames)"));

    const auto endless = ProfilingUtils::ProfileSection("endless", true, 50);
    // The section stays open but is cut whenever it passes 50 ms: after three frames (60 ms) and
    // again after six. That makes two samples, and the seventh frame belongs to neither.
    for (int frame = 0; frame < 7; ++frame) MarkFrameOf(20);
    const SectionDescriptor cut = ProfilingUtils::FlushSections()->at("endless");
    EXPECT_EQ(cut.samples, 2);
    EXPECT_EQ(Json(cut).at("outer_frames"), 6);
}

TEST_F(DiagnosticsTest, FrameRateIsSummarisedEveryFiveSeconds) {
    Scene::Create("Clock").Add<GameClock>();
    const auto& counter = Scene::Create("Counter").Add<FPSCounter>();
    FPSService& service = FPSService::Instance();
    service.Start();
    // The service is updated by hand after each frame, so both advance in step.
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            service.Update();
        }
    };

    // 299 frames are 4.98 seconds, just short of the first summary, so there are only raw frame
    // counts and the counter has no data.
    run(299);
    EXPECT_EQ(service.GetData().dump(),
              R"({"framesH":{"total":299,"60":299},"framesL":{"total":299,"60":299}})");
    EXPECT_TRUE(counter.GetData().is_null());
    run(4);
    const Json data = service.GetData();
    EXPECT_EQ(data["fps_avg"], 60);
    EXPECT_NEAR(data["total_game_seconds"].get<double>(), 5, 0.05);
    // Only the four frames since the previous read are in here, not all 303.
    EXPECT_EQ(data["framesH"]["total"], 4);
    EXPECT_EQ(counter.CurrentFps, 60);
}

TEST_F(DiagnosticsTest, OverlayShowsTheFramePhases) {
    const auto& overlay = Scene::Create("Overlay").Add<FPSDisplay>();
    RunFrames(20);
    // 16.7 ms is one frame at 60 per second, and 8.3 ms a fixed step at 120.
    EXPECT_THAT(overlay.GuiText(), StartsWith("DeltaTime: 16.7 ms (60 fps) target: -1, vsync:0|0|60\n"
                                              "FixedDeltaT: 8.3 ms (120 fps) \n*PlayerLoop: "));
    EXPECT_THAT(overlay.GuiText(), HasSubstr("\n   *Wait: 0.0 \n"));
}

TEST_F(DiagnosticsTest, OverlayGivesTheFramesSyncIntervalBetweenTheVsyncCountAndTheRefreshRate) {
    auto& overlay = Scene::Create("Overlay").Add<FPSDisplay>();
    for (const int interval : {2, 1, 0}) {
        overlay.Measure({.syncInterval = interval});
        // The text changes with the measurement itself; no frame has to run in between.
        EXPECT_THAT(overlay.GuiText(), HasSubstr(fmt::format(", vsync:0|{}|60\n", interval)));
    }
}

}  // namespace
