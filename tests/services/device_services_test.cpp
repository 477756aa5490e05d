/*
 * Checks haptics, the leaderboard's sign-in and sharing at the border to the platform SDKs.
 * Recording clients are installed before `StartServices` and keep what the services ask of the
 * device. The desktop test installs none and reads the analytics bags and the log instead.
 */
#include "config/rc_base.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "foundation/state/infra_state.h"
#include "platform/sdk/game_services_sdk.h"
#include "platform/sdk/haptics_sdk.h"
#include "services/audio/haptic_system.h"
#include "services/social/leaderboard_system.h"
#include "services/social/sharing_system.h"
#include "services_test.h"

using namespace testing;

namespace {

class RecordingHaptics : public HapticsSdk {
public:
    void SetHapticsActive(bool on) override { active = on; }
    // Records only while active, and `active` starts as false, so an entry in `felt` also proves
    // that the service switched the motor on.
    void Play(HapticPreset preset) override {
        if (active) felt.push_back(preset);
    }
    void Vibrate(int) override {}

    bool active = false;
    std::vector<HapticPreset> felt;
};

class RecordingGameServices : public GameServicesSdk {
public:
    bool IsInitialized() const override { return signedIn; }
    // Only counts and never answers: a login stays open until the test sets `signedIn` and raises
    // `UserLoginSucceeded`.
    void ManagedInit() override { ++requests; }
    void ReportScore(int64_t score, const std::string&) override { scores.push_back(score); }
    void ShowLeaderboard(const std::string& leaderboard) override { shown = leaderboard; }

    bool signedIn = false;
    int requests = 0;
    std::vector<int64_t> scores;
    std::string shown;
};

TEST_F(ServicesTest, HapticsAreLimitedInRateAndFollowTheSwitch) {
    const auto& motor = HapticsSdk::Install(std::make_unique<RecordingHaptics>());
    StartServices();
    HapticSystem::VibrateSoft();
    RunSeconds(1.1);
    HapticSystem::VibrateLight();
    HapticSystem::VibrateMedium();

    InfraState::Instance().HapticEnabled.SetValue(false);
    RunSeconds(1.1);
    HapticSystem::VibrateRigid();
    RunSeconds(1.1);
    InfraState::Instance().HapticEnabled.SetValue(true);
    // Soft comes too soon after the start, Medium too soon after Light, and Rigid while the switch
    // is off. No call here asks for the heavy impact: turning the switch back on plays it.
    EXPECT_THAT(motor.felt, ElementsAre(HapticPreset::LightImpact, HapticPreset::HeavyImpact));
}

TEST_F(ServicesTest, OverlappingLoginsShareOneRequestAndSendTheBestScore) {
    auto& client = GameServicesSdk::Install(std::make_unique<RecordingGameServices>());
    StartServices({{"gameservices_init", "start"}});
    RunFrames();
    auto& leaderboard = LeaderboardSystem::instance();
    const Task<bool> login = leaderboard.Login();
    leaderboard.OpenLeaderboard().Forget();
    leaderboard.ReportScore(120);
    leaderboard.ReportScore(80);

    // Set before the event is raised, so that a handler asking `IsInitialized` already gets true.
    client.signedIn = true;
    client.UserLoginSucceeded.Raise();
    leaderboard.ReportScore(10);
    EXPECT_TRUE(login.Result());
    EXPECT_EQ(client.requests, 1);
    EXPECT_EQ(client.shown, "main");
    // While signed out only the best score is kept, so 120 and 80 become 120. After the login each
    // score passes directly, even the lower 10.
    EXPECT_THAT(client.scores, ElementsAre(120, 10));
}

TEST_F(ServicesTest, OnTheDesktopSignInFailsPromptlyAndSharingOnlyLogs) {
    StartServices();
    RunFrames();
    // The second `on_demand` tries again, so a failure is not remembered. `never` makes no
    // attempt, hence two failed logins but three refusals.
    for (const char* policy : {"on_demand", "on_demand", "never"}) {
        RCBase::conf().gameservices_init = policy;
        LeaderboardSystem::instance().OpenLeaderboard().Forget();
        RunFrames();
    }
    EXPECT_THAT(Bags("gameservices.login_fail"), SizeIs(2));
    EXPECT_THAT(Bags("gameservices.leaderboard.not_logged_in"), SizeIs(3));

    std::string log;
    // Declared after `log`, so it is destroyed first and the handler cannot outlive the string it
    // appends to.
    const Lifetime listening;
    Log::OnMessage().Subscribe(listening, [&](Log::Level, const std::string& line) { log += line; });
    SharingSystem::instance().ShareText("Level 12!");
    EXPECT_THAT(log, HasSubstr("Sharing is not supported on non mobile platforms. text: Level 12!"));
    EXPECT_EQ(Display::ClipboardText(), "");
    EXPECT_THAT(Bags("sharing.text"), IsEmpty());
}

}  // namespace
