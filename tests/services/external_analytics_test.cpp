/*
 * Follows game events from `VantrelAnalytics` and `ExternalAnalyticsService` to the provider
 * behind `AppEventsSdk`, where a recording client keeps names and purchase parameters. What
 * arrives depends on the user's consent, on the client being ready and, for milestone counters, on
 * the count having moved to another step. Tests start the services, usually through
 * `StartWithConsent`, raise events and compare the client's record with the internal `Bags`, which
 * also show what was held back.
 */
#include "config/rc_base.h"
#include "engine/core/time.h"
#include "foundation/state/infra_state.h"
#include "foundation/state/vantrel_prefs.h"
#include "monetisation/ad_type.h"
#include "monetisation/iap_product_data.h"
#include "platform/sdk/app_events_sdk.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/external/external_analytics_service.h"
#include "services/privacy/privacy_system.h"
#include "services_test.h"

using namespace testing;

namespace {

class RecordingAppEvents : public AppEventsSdk {
public:
    bool IsInitialized() const override { return ready; }
    // Keeps the callback instead of calling it, so the test decides when the initialisation ends.
    // `ready` is separate and has to be set by the test as well.
    void Init(std::function<void()> onDone, std::function<void(bool)>) override {
        finishInit = std::move(onDone);
    }
    void SetAutoLogAppEventsEnabled(bool) override {}
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, std::optional<float>, const Json&) override {
        names.push_back(name);
    }
    void LogPurchase(float, const std::string&, const Json& parameters) override {
        purchases.push_back(parameters);
    }

    bool ready = true;
    std::function<void()> finishInit;
    std::vector<std::string> names;
    std::vector<Json> purchases;
};

class ExternalAnalyticsTest : public ServicesTest {
protected:
    void StartWithConsent(const Json& config = Json::object()) {
        StartServices(config);
        RunFrames();
        PrivacySystem::instance().MarkUserAccepted();
    }

    /// The steps of that counter which reached the provider.
    std::vector<std::string> Steps(const std::string& counter) const {
        std::vector<std::string> steps;
        for (const std::string& name : sdk.names) {
            // A milestone is named by counter and step: `ads_viewed_019` gives `019` for
            // `ads_viewed`.
            if (name.starts_with(counter + "_")) steps.push_back(name.substr(counter.size() + 1));
        }
        return steps;
    }

    // Initialised before the test body runs, so the client is in place before the services start.
    // `Install` takes ownership, and the reference is to the installed object.
    RecordingAppEvents& sdk = AppEventsSdk::Install(std::make_unique<RecordingAppEvents>());
};

TEST_F(ExternalAnalyticsTest, AMilestoneLeavesOnlyWhenItsStepChanges) {
    StartWithConsent();
    auto& service = ExternalAnalyticsService::Instance();
    // The repeated 1 adds nothing, 21 still belongs to step 020, 39 to 030, and 45 is rounded down
    // to 040. The final 3 is sent although it is lower: a step has to differ from the last one,
    // not exceed it.
    for (const int level : {1, 1, 20, 21, 22, 30, 39, 45, 3}) VantrelAnalytics::Level_Won(level);
    // Days are rounded down to a step that grows with the number: 35 gives 030, 99 gives 090, 250
    // gives 200, and 5000 stops at 1000.
    for (const int day : {29, 35, 99, 250, 5000}) service.Event_RetentionDay(day);
    for (int count = 0; count < 120; ++count) {
        service.Event_AdViewed(0);
        service.Event_AdClicked();
        service.Event_IAP("item", 1, "USD", 1);
    }

    EXPECT_THAT(Steps("achieved_level"), ElementsAre("001", "020", "022", "030", "040", "003"));
    EXPECT_THAT(Steps("retention_day"), ElementsAre("029", "030", "090", "200", "1000"));
    // Of 120 views, 1 to 19 count singly and then each ten from 20 to 100, which makes 19 + 9
    // steps with none above 100. Clicks go over to tens at 10 already, so they have 9 + 10.
    EXPECT_THAT(Steps("ads_viewed"), AllOf(SizeIs(19 + 9), IsSupersetOf({"019", "020", "030", "100"})));
    EXPECT_THAT(Steps("ads_clicked"), AllOf(SizeIs(9 + 10), IsSupersetOf({"009", "010", "020", "100"})));
    EXPECT_THAT(Steps("iaps"), AllOf(SizeIs(10), Contains("1000")));
}

TEST_F(ExternalAnalyticsTest, CountersRunBeforeConsentAndCallsWaitForTheClient) {
    sdk.ready = false;
    StartServices();
    RunFrames();
    // Raised before consent, this click sends nothing but is counted, so the first step to arrive
    // is 002 and no 001 is made up for later.
    VantrelAnalytics::Ads_Click(AdType::VideoRewarded, {});
    PrivacySystem::instance().MarkUserAccepted();
    VantrelAnalytics::Ads_Click(AdType::Banner, {});
    VantrelAnalytics::Ads_Click(AdType::VideoInterstitial, {});
    EXPECT_THAT(sdk.names, IsEmpty());

    sdk.ready = true;
    // The calls made since the consent were held back and now leave in the order they were made.
    sdk.finishInit();
    EXPECT_THAT(sdk.names, ElementsAre("ads_clicked_002", "AdClick", "fb_mobile_initiated_checkout"));
}

TEST_F(ExternalAnalyticsTest, TheRetentionDayOfAColdStartIsSent) {
    StartEngine();
    // Three days in milliseconds before now, which gives step 003. It has to be stored before the
    // services start, since they work out the day from it.
    VantrelPrefs::SetLong("first_run_unix_time_ms", Time::WallClockMs() - 3 * 24 * 3600 * 1000);
    StartWithConsent();
    EXPECT_THAT(Steps("retention_day"), ElementsAre("003"));
}

TEST_F(ExternalAnalyticsTest, AdViewsArePricedByCountryAndABadPriceListCostsNoAd) {
    // Prices are per thousand views: 4 USD for `DE` makes 0.004 USD a view. Three views come to
    // 1.2 cents, of which the whole cent is tracked. The empty entry between the semicolons is
    // skipped.
    StartWithConsent({{"ecpms", "US=12.5;;DE=4"}});
    InfraState::Instance().CountryCode.SetValue("DE");
    for (int view = 0; view < 3; ++view) {
        VantrelAnalytics::Ads_RequestShow(AdType::VideoRewarded, {{"source", "s"}});
    }
    EXPECT_EQ(Bags("ads.request_show")[0].dump(), R"({"source":"s","virtualValueUSD":0.004})");
    EXPECT_EQ(InfraState::Instance().LtvForAdViewsInCentsTracked.Value(), 1);

    // A missing price, a price that is no number and a country listed twice. Each time the ad is
    // still reported, with the value 0, and one error bag is added.
    for (const char* malformed : {"DE", "DE=much", "DE=1;DE=2"}) {
        RCBase::conf().ecpms = malformed;
        VantrelAnalytics::Ads_RequestShow(AdType::Banner, {});
        EXPECT_EQ(Bags("ads.request_show").back()["virtualValueUSD"], 0) << malformed;
    }
    EXPECT_THAT(Bags("ex.ads.ecpms"), SizeIs(3));
    EXPECT_THAT(Steps("ads_viewed"), SizeIs(3));
}

TEST_F(ExternalAnalyticsTest, APurchaseWithABadPriceIsReportedButNotPassedOn) {
    StartWithConsent();
    VantrelAnalytics::IAP_BuySuccess({.name = "NoAds", .price = "free"});
    VantrelAnalytics::IAP_BuySuccess(
        {.name = "NoAds", .price = "1.99", .localizedPrice = 2.49f, .isoCurrencyCode = "EUR"});

    EXPECT_THAT(Bags("iap.buy_success"), SizeIs(2));
    EXPECT_THAT(Bags("ex.iap.price"), SizeIs(1));
    ASSERT_THAT(sdk.purchases, SizeIs(1));
    // `value` is the localised price and `dollar_value` comes from `price`. The float 2.49 widened
    // to double would print as 2.490000009536743, so the short form needs a conversion that
    // rounds.
    EXPECT_EQ(
        sdk.purchases[0].dump(),
        R"({"fb_currency":"EUR","currency":"EUR","value":2.49,"content_name":"NoAds","dollar_value":1.99})");
}

}  // namespace
