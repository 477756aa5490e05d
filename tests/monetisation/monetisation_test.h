#pragma once

#include <string_view>

#include "config/rc_base.h"
#include "driver/actions.h"
#include "engine/async/task.h"
#include "engine/canvas/canvas_query.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads_system.h"
#include "platform/launch_settings.h"
#include "support/analytics_events.h"
#include "support/level_test.h"
#include "ui/screens/base_ui_system.h"

/// The real game on a small level, with the desktop stand-ins.
class MonetisationTest : public LevelTest {
protected:
    /// Starts the engine, so that a test can set launch settings and install SDKs before `Begin`.
    MonetisationTest() { StartEngine(); }

    /// Starts the game with ads on and every interstitial rule out of the way, unless `config` sets it.
    void Begin(const Json& config = Json::object());
    /// The same with the built-in rules, on `levels` copies of a level that one dash to the right wins.
    void BeginWithBuiltInRules(int levels, const Json& config = Json::object());

    /// Lets the test ad run out and closes it.
    static void WatchVideo();
    static void SkipVideo();
    /// Presses a button as soon as it can be pressed.
    static void Choose(std::string_view button);

    /// The task's result; fails the test when it does not come.
    template <class T>
    static T Outcome(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&task] { return task.IsDone(); }));
        return task.Result();
    }

    static bool Shown(std::string_view nameOrText) { return CanvasQuery::Find(nameOrText).has_value(); }
    static bool Busy() { return BaseUISystem::Instance().IsBusy(); }

    static AdsSystem& Ads() { return AdsSystem::instance(); }
    static ConfigBase& Conf() { return RCBase::conf(); }
    static InfraState& Infra() { return InfraState::Instance(); }
};
