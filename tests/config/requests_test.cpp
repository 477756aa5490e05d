/*
 * Checks the HTTP helper, files that can come from storage, resources or a server, and the country
 * lookup, mostly against the loopback server. Requests run as tasks, which Finish drives to their
 * end before handing over the result or throwing the failure. Several tests count log lines and
 * events, because whether a failure is reported matters as much as the result.
 */
#include "config/easy_remote_file.h"
#include "config/geo_location_utils.h"
#include "config/http_utils.h"
#include "config_test.h"
#include "platform/launch_settings.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;
using enum EasyRemoteFile::FetchType;

class RequestTest : public ConfigTest {
protected:
    /// Awaits the task, as a caller would, so that its failure is thrown here and not logged.
    template <class T>
    static T Finish(Task<T> task) {
        // The empty continuation is what makes the task count as awaited. It has to be registered
        // before Settle, during which the task may fail.
        task.WhenDone([] {});
        Settle();
        return task.Result();
    }
};

TEST_F(RequestTest, BodiesGoAsTextOrJsonAndAnswersComeAsAsked) {
    server.Answer("/a", {.body = "[1, 2]"});
    const std::string url = server.Url() + "/a";
    EXPECT_EQ(Finish(HttpUtils::HttpReq<std::string>(url)), "[1, 2]");
    // The content is an object, so it is sent as JSON with its keys in the given order and the
    // null kept. The answer is parsed into the requested type, whereas a request for std::string
    // gets the raw text.
    EXPECT_EQ(
        Finish(HttpUtils::HttpReq<std::vector<int>>(url, {.method = "POST",
                                                          .content = {{"b", 1}, {"a", nullptr}},
                                                          .serializeAndDeserializeOnWorkerThread = true})),
        std::vector({1, 2}));
    Finish(HttpUtils::HttpReq(
        url, {.method = "POST", .content = "a \"text\"", .reqHeaders = {{"Content-Type", "a/b"}}}));

    const auto requests = server.Requests();
    // The indexing below needs all three requests, so the test stops here if one is lacking.
    ASSERT_THAT(requests, SizeIs(3));
    // Joining method and body also shows that the GET carried no body.
    EXPECT_EQ(requests[0].method + requests[0].body, "GET");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].body, R"({"b":1,"a":null})");
    EXPECT_EQ(requests[2].body, "a \"text\"");
    EXPECT_EQ(requests[2].headers.at("Content-Type"), "a/b");
}

TEST_F(RequestTest, FailuresThrowAndAreLoggedUnlessExpected) {
    server.Answer("/denied", {.status = 403});
    server.Answer("/page", {.body = "<html>"});
    const auto get = [this](const char* path) {
        Finish(HttpUtils::HttpReq<int>(server.Url() + path, {.expectedCodes = {400, 403}}));
    };

    // An expected code still throws but is not logged. The message ends at the path, so the query
    // with its token stays out of it.
    EXPECT_THAT([&] { get("/denied?token=1"); },
                ThrowsMessage<HttpRequestException>(AllOf(StartsWith("HTTP error: "), EndsWith("/denied)"))));
    EXPECT_EQ(LogLinesWith("Failed to send request"), 0u);
    EXPECT_THROW(get("/absent"), HttpRequestException);
    EXPECT_THROW(get("/page"), Json::exception);
    // The unanswered path and the page that is not JSON are logged, one line each; the expected
    // 403 is not.
    EXPECT_EQ(LogLinesWith("Failed to send request"), 2u);
    // Without a result type the body is not parsed, so the same page causes no failure.
    EXPECT_NO_THROW(Finish(HttpUtils::HttpReq(server.Url() + "/page")));
    EXPECT_THAT([] { Finish(HttpUtils::HttpReq("/no-host")); },
                ThrowsMessage<HttpRequestException>(StartsWith("Network error: ")));
}

TEST(QueryString, EscapesValuesAndDropsNulls) {
    EXPECT_EQ(
        HttpUtils::DictionaryToQueryString({{"a", "x y"}, {"b", nullptr}, {"c", "\xc3\xa9&"}, {"d", "(~*)"}}),
        "a=x+y&c=%c3%a9%26&d=(~*)");
}

TEST_F(RequestTest, ARemoteFilePrefersItsStoredCopyThenItsResources) {
    EasyRemoteFile file("sheet.csv", "", PreFetch, "", "b");
    EXPECT_FALSE(file.TryGetContentSync());
    EXPECT_EQ(file.Source, "none");
    // The last constructor argument, "b", names a variant of the resource. It is used as long as
    // neither sheet.csv nor a stored copy exists.
    WriteResource("sheet-b.csv", "nick");
    EXPECT_EQ(file.TryGetContentSync(), "nick");
    WriteResource("sheet.csv", "built in");
    EXPECT_EQ(Finish(file.TryGetContentAsync()), "built in");
    EXPECT_EQ(file.Source, "resources");
    // The stored copy has no extension in its name and takes precedence over both resources.
    WriteDataFile("sheet", "stored");
    EXPECT_EQ(Finish(file.TryGetContentAsync()), "stored");
    EXPECT_EQ(file.Source, "storage");
    EXPECT_FALSE(Finish(file.TryFetch()));
    EXPECT_THAT(Events("ex.EasyRemoteFile.TryFetch"), IsEmpty());
}

TEST_F(RequestTest, HandlersDecideWhetherAFetchedTextIsStored) {
    server.Answer("/sheet", {.body = "login page"});
    EasyRemoteFile file("sheet.csv", server.Url() + "/sheet", PreFetch, "cache");
    // The fetch is already under way because of PreFetch, but it completes during Settle, so the
    // handler is still in time to refuse the page.
    file.OnRemoteContentFetched.Subscribe(
        *this, [](ContentUpdatedEventArgs& args) { args.SaveToStorage = args.Content == "42"; });
    Settle();
    EXPECT_FALSE(file.TryGetContentSync());

    server.Answer("/sheet", {.body = "42"});
    EXPECT_EQ(Finish(file.TryFetch(false)), "42");
    EXPECT_EQ(file.Source, "remote");
    // The stored name joins the prefix "cache" and the file's name without its extension.
    EXPECT_EQ(DataFile("cache_sheet"), 42);
}

TEST_F(RequestTest, AFailedFetchOrWriteChangesNothing) {
    EasyRemoteFile file("sheet.csv", server.Url() + "/sheet", OnAccess);
    EXPECT_FALSE(Finish(file.TryFetch()));
    EXPECT_THROW(Finish(file.GetContentAsyncWithRemoteFetchIfMissing()), HttpRequestException);

    server.Answer("/sheet", {.body = "text"});
    // A directory in the place of the target file makes the write fail. TryFetch then returns
    // nothing, although the text did arrive.
    const auto obstacle = options.dataDir / "files/sheet.json";
    std::filesystem::create_directory(obstacle);
    EXPECT_FALSE(Finish(file.TryFetch()));
    EXPECT_EQ(file.Source, "none");
    // The two events belong to the two failed TryFetch calls; the call that throws leaves the
    // failure to its caller.
    EXPECT_THAT(Events("ex.EasyRemoteFile.TryFetch"), SizeIs(2));

    std::filesystem::remove(obstacle);
    EXPECT_EQ(Finish(file.GetContentAsyncWithRemoteFetchIfMissing()), "text");
    // The text went to the caller alone and was not stored, so a local read still finds nothing.
    EXPECT_FALSE(file.TryGetContentSync());
}

TEST_F(RequestTest, ThePhoneNetworkAnswersAtOnceAndTheEndpointHasTheLastWord) {
    LaunchSettings::Set("country_host", server.Url());
    LaunchSettings::Set("telephony_country", "fr");
    server.Answer("/", {.body = R"({"cc": "DE", "ip": "x"})"});
    GeoLocationUtils::RequestValue();
    GeoLocationUtils::RequestValue();
    // The phone's "fr" is available in capitals before any Settle. The endpoint's DE replaces it
    // afterwards, and the two calls to RequestValue share one request.
    EXPECT_EQ(GeoLocationUtils::WaitForCountryCode().Result(), "FR");
    Settle();
    EXPECT_EQ(GeoLocationUtils::CountryCode, "DE");
    EXPECT_EQ(GeoLocationUtils::AwsCountryCode().Value(), "DE");
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(RequestTest, WaitersShareOneFailedCountryLookup) {
    LaunchSettings::Set("country_host", server.Url());
    // This value is not taken as a country, so waiters depend on the endpoint. Its answer cannot
    // be parsed, and both get the fallback XX.
    LaunchSettings::Set("telephony_country", "unknown");
    server.Answer("/", {.body = "<html>"});
    GeoLocationUtils::RequestValue();
    const auto first = GeoLocationUtils::WaitForCountryCode();
    EXPECT_EQ(Finish(GeoLocationUtils::WaitForCountryCode()), "XX");
    EXPECT_EQ(first.Result(), "XX");
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_EQ(LogLinesWith("Failed to fetch geo location"), 1u);
}

TEST_F(RequestTest, WithoutAHostTheCountryLookupEndsQuietly) {
    EXPECT_EQ(Finish(GeoLocationUtils::WaitForCountryCode()), "XX");
    // The lookup counts as completed even though no host was set, and nothing is logged as failed.
    EXPECT_TRUE(GeoLocationUtils::ccCheckDuration);
    EXPECT_EQ(LogLinesWith("Failed"), 0u);
}

}  // namespace
