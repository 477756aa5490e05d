/*
 * Reads an ad's countdown frame by frame, once at normal speed and once with game time stopped,
 * then closes the ad and expects its task to yield true.
 */
#include "platform/sdk/stand_ins/test_ad.h"

#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/time.h"
#include "support/app_test.h"

namespace {

using TestAdTest = EngineTest;

std::string Countdown() {
    const auto dial = CanvasQuery::Find("Countdown");
    return dial ? dial->text : "";
}

TEST_F(TestAdTest, TheCountdownFollowsRealSecondsAtAnyTimeScale) {
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        const Task<bool> watched = TestAd::PlayVideo(TestAd::Kind::Interstitial);
        // Frames since the countdown first showed, and what it reads then.
        const std::pair<int, const char*> readings[] = {{0, "3"},   {59, "3"},  {60, "2"},    {119, "2"},
                                                        {120, "1"}, {179, "1"}, {180, "Done"}};
        int frame = 0;
        for (const auto& [at, text] : readings) {
            // The marks count from the start, so each run covers the difference: 59 frames, then
            // 1, to catch 3 turning to 2 at frame 60.
            RunFrames(at - frame);
            frame = at;
            EXPECT_EQ(Countdown(), text) << "after " << at << " frames at time scale " << scale;
        }
        // Reaching "Done" does not finish the task; the close click does.
        EXPECT_FALSE(watched.IsDone());
        Actions::Click("AdCloseBtn");
        RunFrames(2);
        EXPECT_TRUE(watched.Result());
    }
}

}  // namespace
