/*
 * Checks when the gate for personal data, `PrivacySystem::AllowedToCollectPII()`, opens and what
 * waits behind it. The region is decided from a looked-up country, the telephony country or the
 * locale; inside the EEA, or where it stays unknown, the gate is closed until the user consents.
 * Actions handed to `DoOnceWhenAllowedToCollectPII` are held until then. Country, locale and
 * stored consent have to be in place before `StartServices`.
 */
#include <cstdlib>

#include "platform/launch_settings.h"
#include "platform/preferences.h"
#include "platform/sdk/app_events_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "services/privacy/privacy_system.h"
#include "services_test.h"

using namespace testing;

namespace {

struct RegionCase {
    const char* name;
    /// Empty for a lookup that fails.
    std::string lookedUp;
    const char* telephony;
    const char* locale;
    RegionStatus expected;
    const char* source;
};

class RegionTest : public ServicesTest, public WithParamInterface<RegionCase> {};

TEST_P(RegionTest, DecidesTheGate) {
    const RegionCase& place = GetParam();
    StartEngine();
    // The environment belongs to the whole process, so each case overwrites what the one before it
    // left.
    setenv("LC_ALL", place.locale, /*overwrite=*/1);
    LaunchSettings::Set("telephony_country", place.telephony);
    if (!place.lookedUp.empty()) LiveIn(place.lookedUp);
    StartServices();
    const Task<RegionStatus> region = PrivacySystem::instance().WaitForEEA();
    RunFrames(10);

    EXPECT_EQ(region.Result(), place.expected);
    // Unknown is handled like inside: only a region known to be outside opens the gate without
    // consent.
    EXPECT_EQ(PrivacySystem::AllowedToCollectPII().Value(), place.expected == RegionStatus::NotInEEA);
    // An undecided region must be asked about again in the next run.
    EXPECT_EQ(Preferences::HasKey("vantrel_enum_game.privacy.in_eea"),
              place.expected != RegionStatus::Unknown);
    ASSERT_THAT(Bags("privacy.geo"), SizeIs(1));
    EXPECT_EQ(Bags("privacy.geo")[0]["source"], place.source);
}

// `ch` shows that lower case is accepted. A failed lookup with an `en_US` locale stays unknown,
// since that locale does not prove a place outside, while `de_DE` is enough to decide for inside.
// In the last case the telephony country `fr` prevails over the looked-up `US`.
INSTANTIATE_TEST_SUITE_P(
    Places, RegionTest,
    Values(RegionCase{"Outside", "US", "", "C", RegionStatus::NotInEEA, "AWSCountryCode"},
           RegionCase{"Inside", "ch", "", "en_US.UTF-8", RegionStatus::InEEA, "AWSCountryCode"},
           RegionCase{"LookupFails", "", "", "en_US.UTF-8", RegionStatus::Unknown, "DesktopRegion:NA"},
           RegionCase{"ByLocale", "", "", "de_DE.UTF-8", RegionStatus::InEEA, "CountryCodeViaLocale"},
           RegionCase{"FirstAnswerStands", "US", "fr", "C", RegionStatus::InEEA, "CountryCodeViaTelephony"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ServicesTest, InTheEeaNothingGatedRunsBeforeConsent) {
    LiveIn("DE");
    StartServices();
    std::vector<int> ran;
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] { ran.push_back(1); });
    // Stands between two working actions to show that a failure is reported and does not keep the
    // next one from running.
    PrivacySystem::DoOnceWhenAllowedToCollectPII([] { throw std::runtime_error("broken"); });
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] { ran.push_back(2); });
    // Evaluated anew at each call, so the same four checks serve before and after the consent.
    const auto gatedWork = [] {
        return std::vector{!Bags("device_data").empty(), !Bags("deeplink.response").empty(),
                           AttributionSdk::Instance().IsInitialized(),
                           AppEventsSdk::Instance().IsInitialized()};
    };
    RunSeconds(1);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(gatedWork(), Each(false));

    PrivacySystem::instance().MarkUserAccepted();
    RunFrames(2);
    EXPECT_THAT(gatedWork(), Each(true));
    // Closes and reopens the gate; actions that have already run must not run again.
    for (const bool open : {false, true}) PrivacySystem::AllowedToCollectPII().SetValue(open);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    ASSERT_THAT(Bags("ex.privacy.do_allowed_action"), SizeIs(1));
    EXPECT_EQ(Bags("ex.privacy.do_allowed_action")[0]["err"]["Message"], "broken");
}

TEST_F(ServicesTest, EachWaitingActionRunsOnceWhateverTheOthersThrow) {
    LiveIn("DE");
    StartServices();
    RunSeconds(1);
    auto& gate = PrivacySystem::AllowedToCollectPII();
    std::vector<int> ran;
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] {
        ran.push_back(1);
        // Not a `std::exception`, so there is no class or message to report: the bag has a null
        // `ClassName` and `Unknown failure`.
        throw 1;
    });
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] {
        ran.push_back(2);
        // Closes and reopens the gate while the waiting actions are being run. This nested opening
        // must neither repeat 1 or 2 nor run 3 and 4 twice.
        for (const bool open : {false, true}) gate.SetValue(open);
    });
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] {
        ran.push_back(3);
        throw std::runtime_error("broken");
    });
    PrivacySystem::DoOnceWhenAllowedToCollectPII([&] { ran.push_back(4); });
    EXPECT_THAT(ran, IsEmpty());

    PrivacySystem::instance().MarkUserAccepted();
    for (const bool open : {false, true}) gate.SetValue(open);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(BagValues("ex.privacy.do_allowed_action", "err"),
                ElementsAre(Json{{"ClassName", nullptr}, {"Message", "Unknown failure"}},
                            Json{{"ClassName", "runtime_error"}, {"Message", "broken"}}));
}

TEST_F(ServicesTest, TheConsentOfOlderVersionsOpensTheGate) {
    StartEngine();
    // Stored after the engine start and before the services, which read it as they start. No frame
    // is needed: the gate is open as soon as `StartServices` returns.
    Preferences::SetInt("game.privacy.accepted", 1);
    StartServices();
    EXPECT_EQ(PrivacySystem::ConsentStatus().Value(), ConsentState::Granted);
    EXPECT_TRUE(PrivacySystem::AllowedToCollectPII().Value());
}

TEST_F(ServicesTest, WithThePrivacySystemOffTheGateIsOpenUntilTheRegionSaysOtherwise) {
    LiveIn("FR");
    StartServices({{"privacy_system", false}});
    // Checked before a frame has run, while the region is still undecided. The answer `FR` arrives
    // during the frames that follow and closes the gate.
    EXPECT_TRUE(PrivacySystem::AllowedToCollectPII().Value());
    RunFrames(10);
    EXPECT_FALSE(PrivacySystem::AllowedToCollectPII().Value());
}

}  // namespace
