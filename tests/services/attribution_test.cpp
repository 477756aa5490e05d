/*
 * Feeds attribution answers and deep links to the services and checks the events, settings and
 * state that result. An opening link is placed in the options before StartServices, since it is
 * handled during the start; later links arrive through a direct callback. Creating a link goes the
 * other way and sends a request to the test's own server.
 */
#include "foundation/edition/v.h"
#include "platform/launch_settings.h"
#include "services/attribution/branch_service.h"
#include "services/attribution/kochava_service.h"
#include "services_test.h"

using namespace testing;

namespace {

TEST_F(ServicesTest, AttributionsAreSummarisedWhateverTheirShape) {
    StartServices();
    // An attribution of false, as text or boolean, means organic even with a network key present.
    // Otherwise the network and the match method are joined, as in n:ip, with UNKNOWN for a part
    // that is missing or not text. Input that is no object leaves organic null.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"attribution":"false","network_key":"n"})", R"([true,"organic",null])"},
        {R"({"attribution":false})", R"([true,"organic",null])"},
        {R"({"attribution":{},"network_key":"n","install_matched_by":"ip","click":{"id":"c"}})",
         R"([false,"n:ip","c"])"},
        {R"({"network_key":7,"click":"c"})", R"([false,"UNKNOWN:UNKNOWN",null])"},
        {"[1]", R"([null,"UNKNOWN",null])"},
        {"{oops", R"([null,"UNKNOWN",null])"}};
    for (const auto& [text, expected] : cases) {
        KochavaService::OnAttributionChange(text);
        const Json summary = Bags("kochava.attribution").back()["attrib_data"];
        EXPECT_EQ(Json::array({summary["organic"], summary["attrib"], summary["click_id"]}).dump(), expected)
            << text;
    }
    // The summary is added to the received fields. Text that cannot be parsed is reported as it
    // came, together with the error.
    EXPECT_THAT(KeysOf(Bags("kochava.attribution").front()),
                ElementsAre("attrib_data", "attribution", "network_key"));
    EXPECT_THAT(KeysOf(Bags("kochava.attribution").back()),
                ElementsAre("attrib_data", "jsonText", "parseError"));
}

TEST_F(ServicesTest, TheLinkThatOpenedTheAppIsSortedAndOverridesConfigAndState) {
    options.openUrl =
        "quillomar://go?qdc_gift=a+b%21&qdcm_action=open&qdcc_idle_sec=7&qdcs_coins=42&x=%ff%&#y=1";
    StartServices({{"privacy_system", false}});
    std::vector<DeepLinkCallData> heard;
    // The listener registers after the start and still receives the opening link within the next
    // frames.
    BranchService::Instance().RegisterForDeepLink(*this, [&](const auto& data) { heard.push_back(data); });
    RunFrames(5);

    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].url, options.openUrl);
    EXPECT_EQ(heard[0].action, "open");
    EXPECT_THAT(heard[0].props, ElementsAre(Pair("gift", "a b!")));
    EXPECT_THAT(heard[0].other_custom_meta, ElementsAre(Pair("x", "\xff%"), testing::Key("~referring_link")));
    EXPECT_EQ(V::Conf().idle_sec, 7);
    EXPECT_EQ(V::State().Coins.Value(), 42);

    const LinkProperties hasLink{.controlParams = {{"k", "v"}}};
    // These four calls add a single response, marked as arriving during the run; the other one
    // belongs to the opening link. The whole test leaves one callback exception.
    BranchService::Instance().CallbackWithBranchUniversalObject({}, {}, {});
    BranchService::Instance().CallbackWithBranchUniversalObject({}, hasLink,
                                                                "Not implemented on this platform");
    BranchService::Instance().CallbackWithBranchUniversalObject({{{"qdcs_nothing", "1"}}}, hasLink, {});
    BranchService::Instance().CallbackWithBranchUniversalObject({}, hasLink, {});
    const auto responses = Bags("deeplink.response");
    ASSERT_THAT(responses, SizeIs(2));
    EXPECT_EQ(responses[0]["invocation_type"], "NonDeferredOpener");
    EXPECT_EQ(responses[1]["invocation_type"], "NonDeferredDuringRun");
    EXPECT_THAT(Bags("ex.branch_callback"), SizeIs(1));
}

TEST_F(ServicesTest, TheLinkReportKeepsTheMetadataInTheOrderOfArrival) {
    options.openUrl = "quillomar://go?zed=1&qdc_b=2&alpha=3&qdc_a=4&qdc_b=5";
    StartServices({{"privacy_system", false}});
    RunFrames(5);

    ASSERT_THAT(Bags("deeplink.response"), SizeIs(1));
    const Json response = Bags("deeplink.response")[0];
    // qdc_b arrives twice: the later value 5 wins but keeps the first position, ahead of a. The
    // raw metadata below keeps the prefixes and the order across all groups.
    EXPECT_EQ(response["props"].dump(), R"({"b":"5","a":"4"})");
    EXPECT_THAT(KeysOf(response["other_custom_meta"]), ElementsAre("zed", "alpha", "~referring_link"));
    EXPECT_THAT(KeysOf(response["buo"]["customMetadata"]),
                ElementsAre("zed", "qdc_b", "alpha", "qdc_a", "~referring_link"));
}

TEST_F(ServicesTest, AShortLinkIsAskedForAndAnAnswerWithoutOneFails) {
    StartServices();
    // Requests go to the test server, so its answer can be chosen and the sent body examined.
    LaunchSettings::Set("deeplink_host", server.Url());
    LaunchSettings::Set("deeplink_key", "test-key");
    const auto create = [this](const std::string& answer) {
        server.Answer("/v1/url", {.body = answer});
        const auto link = BranchService::CreateDeepLink("invite", "example.org", {}, "Title", {{"level", 4}});
        RunUntil([&] { return link.IsDone(); }, 1);
        return link.Result();
    };

    EXPECT_EQ(create(R"({"url":"https://example.org/s"})"), "https://example.org/s");
    // The address gains a scheme and a closing slash, the action goes under qdcm_action, and the
    // caller's level gets the qdc_ prefix.
    EXPECT_EQ(server.Requests().back().body,
              R"({"branch_key":"test-key","data":{"url":"https://example.org/","$marketing_title":"Title",)"
              R"("qdcm_action":"invite","qdc_level":4},"alias":""})");
    EXPECT_THAT([&] { create(R"({"url":null})"); },
                ThrowsMessage<std::runtime_error>("Failed to create deep link"));
    // Two links were asked for, but the failed one is not reported as created.
    EXPECT_THAT(Bags("deeplink.created"), SizeIs(1));
}

}  // namespace
