/*
 * Checks which ad network serves a request for a given `ads_source`, and what happens to banners,
 * placements and app keys when the source changes. Tests set the source through `Begin` and
 * network faults through `LaunchSettings`, then read the outcome from analytics events, from the
 * canvas or from the ad system itself. Whether a fault is set before or after `Begin` matters,
 * since it decides if the chain starts with it.
 */
#include <ostream>

#include "foundation/bootstrap/app_info.h"
#include "monetisation/ads/mediation_app_key.h"
#include "monetisation_test.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Rotation {
    std::string source;
    /// The launch setting of the network that has no fill.
    std::string emptyNetwork;
    /// Who serves three requests in a row, and in which placement.
    std::vector<std::string> served;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter, so a failure
// names the source and the empty network.
void PrintTo(const Rotation& rotation, std::ostream* out) {
    *out << rotation.source << " " << rotation.emptyNetwork;
}

// In the `RR_IF` rows the networks take turns, I, F, I, until one has no fill and the other serves
// all three requests. An empty `served` means that no video request may be reported at all.
const Rotation kRotations[] = {
    {"ISAds", "", {"ISAds Single", "ISAds Single", "ISAds Single"}},
    {"RR_IF", "", {"ISAds RoundRobin", "FBAds RoundRobin", "ISAds RoundRobin"}},
    {"RR_IF", "mediation_fault", {"FBAds RoundRobin", "FBAds RoundRobin", "FBAds RoundRobin"}},
    {"QD_FI", "", {"FBAds QD_Head", "FBAds QD_Head", "FBAds QD_Head"}},
    {"QD_FI", "ad_network_fault", {"ISAds Backfill", "ISAds Backfill", "ISAds Backfill"}},
    {"AL_IF", "", {"ISAds AL_Head", "ISAds AL_Head", "ISAds AL_Head"}},
    {"AL_FI", "ad_network_fault", {"ISAds Alt", "ISAds Alt", "ISAds Alt"}},
    {"MD_IF", "", {"ISAds MediationRoot", "ISAds MediationRoot", "ISAds MediationRoot"}},
    {"MD_IF", "mediation_fault", {}},
    {"MD_II_B", "", {"ISAds MediationSub_B", "ISAds MediationSub_B", "ISAds MediationSub_B"}},
};

}  // namespace

class RotationTest : public MonetisationTest, public testing::WithParamInterface<Rotation> {};

INSTANTIATE_TEST_SUITE_P(Chains, RotationTest, testing::ValuesIn(kRotations));

TEST_P(RotationTest, EachRequestGoesToTheRightNetworkAndADryRunMovesNothing) {
    if (!GetParam().emptyNetwork.empty()) LaunchSettings::Set(GetParam().emptyNetwork, "no_fill");
    Begin({{"ads_source", GetParam().source}});
    for (int request = 0; request < 3; ++request) {
        // The dry run comes before each real request, so if it advanced the chain, the `RR_IF` row
        // would no longer start with ISAds.
        Ads().ShowVideoDryRun(AdType::VideoInterstitial, "probe").Forget();
        // A task that is done at once has put no video on screen, and `SkipVideo` would then wait
        // for a button that does not come.
        if (!Ads().ShowVideoInterstitial("test").IsDone()) SkipVideo();
    }
    std::vector<std::string> served;
    for (const Json& show : Bags("ads.request_show")) {
        // Banners report under the same event but are not part of the expected sequence.
        if (show["type"] == "Banner") continue;
        // `adsystem` carries the whole chain, such as `RR_IF`, while `serving_adsystem` below
        // names the network that took the request.
        EXPECT_EQ(show["adsystem"], GetParam().source);
        served.push_back(show["serving_adsystem"].get<std::string>() + " " +
                         show["placement"].get<std::string>());
    }
    EXPECT_EQ(served, GetParam().served);
}

using AdSourceTest = MonetisationTest;

TEST_F(AdSourceTest, AnAltChainNeverReturnsToTheNetworkItDropped) {
    Begin({{"ads_source", "AL_FI"}});
    // Set after `Begin`, unlike in `RotationTest`, so the chain starts without the fault. One more
    // video still plays, and the request after it has to fail.
    LaunchSettings::Set("ad_network_fault", "no_fill");
    Ads().ShowVideoInterstitial("test").Forget();
    SkipVideo();
    EXPECT_EQ(Outcome(Ads().ShowVideoInterstitial("test")), ShowResult::Failed);
}

TEST_F(AdSourceTest, MalformedSourcesAreUnknownAdSystems) {
    Begin();
    // Besides an unknown letter and an empty string, these have a known prefix with no network
    // after it, or a valid network followed by an unknown one.
    for (const char* source : {"X", "", "RR_", "MD__B", "QD_IZ"}) {
        EXPECT_THAT([source] { Ads().InstantiateMetaAdSystem(source); },
                    testing::ThrowsMessage<std::exception>(testing::StartsWith("Unknown AdSystem: ")))
            << source;
    }
}

TEST_F(AdSourceTest, ACountryPicksAnAllowedSourceThatTakesOverOnceItIsReady) {
    Begin({{"ads_source_allowed_us", "F|QD_FI"}, {"ads_source_allowed_exus", ""}});
    Infra().CountryCode.SetValue("DE");
    // The empty list for other countries leaves the source at `I`.
    EXPECT_EQ(Conf().ads_source, "I");

    Infra().CountryCode.SetValue("US");
    // Either entry of the list may be picked, so the choice is kept and compared with later. Both
    // begin with F, which makes the serving network below the same for either.
    const std::string picked = Conf().ads_source;
    EXPECT_THAT(picked, AnyOf("F", "QD_FI"));
    for (int request = 0; request < 2; ++request) {
        Ads().ShowVideoInterstitial("test").Forget();
        SkipVideo();
        EXPECT_EQ(Ads().GetAdSource(), picked);
    }
    // The first request is still served by the old source; the picked one serves from the second
    // on.
    EXPECT_THAT(BagValues("ads.finish", "serving_adsystem"), ElementsAre("ISAds", "FBAds"));
}

TEST_F(AdSourceTest, TheBannerGoesWithNoAdsEvenAfterItsSourceWasReplaced) {
    Begin();
    ASSERT_TRUE(Ads().ShowBanner("test"));
    Actions::Until("Test banner");
    Ads().ChangeAdSystem("F");
    RunFrames(2);
    // The ad system already reports no banner before ads are disabled, so the final check has to
    // look at the canvas instead.
    ASSERT_FALSE(Ads().IsBannerShowing());

    Ads().DisableAdsForever();
    RunFrames(1);
    EXPECT_FALSE(Shown("Test banner"));
}

TEST_F(AdSourceTest, TheBannerGoesWithNoAdsEvenAfterTheChainHasRotated) {
    Begin({{"ads_source", "RR_IF"}});
    ASSERT_TRUE(Ads().ShowBanner("test"));
    Ads().ShowVideoInterstitial("test").Forget();
    SkipVideo();
    ASSERT_TRUE(Shown("Test banner"));

    Ads().DisableAdsForever();
    // No frame runs in between: the banner has to be gone as soon as the call returns.
    EXPECT_FALSE(Shown("Test banner"));
    EXPECT_FALSE(Ads().IsBannerShowing());
}

TEST_F(AdSourceTest, APlacementWithoutAnAdUnitIsWarnedAbout) {
    Begin({{"ads_source", "MD_FI"}});
    // Starting the game is enough to raise the warning, once; no ad is requested here.
    EXPECT_THAT(Bags("missing_adunit"), SizeIs(1));
    EXPECT_FALSE(Ads().IsInterstitialAdReadyDontUse());
}

TEST_F(AdSourceTest, TheAppKeyFollowsTheExperimentFromItsStartDate) {
    Begin({{"ads_appkey_conf_key", "no_ads_price2"},
           {"ads_appkey_b_conf_val", "2"},
           {"ads_appkey_c_conf_val", "3"}});
    // Three distinct values, so that the result tells which key was chosen.
    AppInfo::mediation_appKey_android = "base";
    AppInfo::mediation_appKey_android_B = "B";
    AppInfo::mediation_appKey_android_C = "C";
    const struct {
        const char* startDate;
        const char* minVersion;
        int value;
        const char* key;
    } steps[] = {
        {"", "", 2, "base"},
        {"01/02/2001", "", 2, "base"},
        {"2999-01-01", "", 2, "base"},
        {"2001-01-01", "", 2, "B"},
        {"2001-01-01", "", 1, "base"},
        {"2999-01-01", "99", 3, "C"},
        {"2001-01-01", "99", 3, "base"},
    };
    for (const auto& step : steps) {
        // The fields are changed in the running game, so the key has to be worked out anew on each
        // call.
        Conf().ads_appkey_start_date_utc = step.startDate;
        Conf().ads_appkey_min_install_ver = step.minVersion;
        Conf().no_ads_price2 = step.value;
        EXPECT_EQ(GetAppKey(), step.key) << step.startDate << " " << step.value;
    }
}
