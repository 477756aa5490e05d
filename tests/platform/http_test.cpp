/*
 * Sends real requests to a server on this machine and checks both what arrives there and what
 * comes back, with faults, reused connections and repeats among the cases. Exchange shows the
 * order that callers rely on: Send starts the request, the network part settles on its own, and
 * the callback runs in a later Engine::RunFrame. The server's list of received requests proves
 * what was sent, repeated or held back.
 */
#include "platform/http.h"

#include <atomic>
#include <memory>

#include "engine/engine.h"
#include "platform/launch_settings.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace {

using testing::HasSubstr;
using Fault = LoopbackServer::Fault;

class HttpTest : public EngineTest {
protected:
    Http::Response Exchange(Http::Request request) {
        std::optional<Http::Response> answer;
        Http::Send(std::move(request), [&answer](Http::Response response) { answer = std::move(response); });
        // This waits for the network only. The answer must still be empty afterwards, since
        // callbacks are left to the frame.
        Http::WaitUntilSettled();
        EXPECT_FALSE(answer) << "callbacks belong to a later frame";
        Engine::RunFrame();
        // Throws if the frame has not delivered the callback, which fails the test at this point.
        return answer.value();
    }

    // Each test gets a fresh server, so counts of requests and connection numbers start anew.
    LoopbackServer server;
};

TEST_F(HttpTest, SendsMethodBodyAndLastValueOfEachHeader) {
    server.Answer("/echo", {.body = "thanks"});
    // The length is given because the second byte is zero: without it the text would end after
    // "a".
    const std::string body("a\0\xc3\xa9", 4);
    const auto response =
        Exchange({.url = server.Url() + "/echo?q=%26",
                  .method = "PUT",
                  .body = body,
                  .headers = {{"Content-Type", "a/b"}, {"X-Mood", "low"}, {"x-mood", "high"}}});
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "thanks");
    EXPECT_EQ(response.error, "");

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/echo?q=%26");
    EXPECT_EQ(request.body, body);
    // Header names are compared without regard to case, so "x-mood" replaces "X-Mood" with its
    // spelling and its value.
    EXPECT_EQ(request.headers.count("X-Mood"), 0u);
    EXPECT_EQ(request.headers.at("x-mood"), "high");
}

TEST_F(HttpTest, TellsAnErrorStatusFromANetworkError) {
    const auto missing = Exchange({.url = server.Url() + "/nothing"});
    EXPECT_EQ(missing.code, 404);
    // A 404 is an answer from the host, so it carries a code and an error text but is no network
    // error.
    EXPECT_FALSE(missing.isNetworkError);
    EXPECT_THAT(missing.error, HasSubstr("404"));

    server.Answer("/drop", {.fault = Fault::Drop});
    server.Answer("/hang", {.fault = Fault::Hang});
    // One byte more than the limit is enough to fail the request, and no part of the body is
    // handed on.
    server.Answer("/flood", {.body = std::string(Http::kMaxAnswerBytes + 1, 'x')});
    for (const char* path : {"/drop", "/hang", "/flood"}) {
        const auto response = Exchange({.url = server.Url() + path, .timeoutSec = 1});
        EXPECT_TRUE(response.isNetworkError) << path;
        EXPECT_EQ(response.body.size(), 0u) << path;
    }
}

TEST_F(HttpTest, OnlyRequestsThatMayRepeatShareAConnection) {
    server.Answer("/echo", {});
    const Http::Request get{.url = server.Url() + "/echo"};
    const Http::Request put{.url = get.url, .method = "PUT", .body = "x"};
    const Http::Request post{.url = get.url, .method = "POST", .body = "x"};
    for (const Http::Request& request : {get, put, get, post, post, get}) {
        EXPECT_EQ(Exchange(request).code, 200) << request.method;
    }
    std::vector<int> connections;
    for (const auto& request : server.Requests()) connections.push_back(request.connection);
    // GET and PUT share connection 1. Each POST opens its own, 2 and 3, and the last GET returns
    // to 1, which has stayed open.
    EXPECT_THAT(connections, testing::ElementsAre(1, 1, 1, 2, 3, 1));
}

TEST_F(HttpTest, ARequestThatMustNotRepeatFailsWhenItsConnectionVanishes) {
    server.Answer("/warm", {});
    for (const char* method : {"GET", "POST"}) {
        // The host drops the first request after a kept-alive connection has served one.
        const auto dropped = std::make_shared<std::atomic<bool>>(false);
        server.Handle("/once", [dropped](const LoopbackServer::Request&) {
            // exchange gives the old value: false for the first request, which vanishes, and true
            // for the second, which gets a normal reply.
            return dropped->exchange(true) ? LoopbackServer::Reply{}
                                           : LoopbackServer::Reply{.fault = Fault::Vanish};
        });
        // Leaves an open connection behind, so that the GET below goes out on one that has already
        // served a request.
        Exchange({.url = server.Url() + "/warm"});
        const size_t before = server.Requests().size();
        const auto response = Exchange({.url = server.Url() + "/once", .method = method});

        const bool mayRepeat = method == std::string("GET");
        // The GET reaches the server twice, lost and then repeated, and ends with 200. The POST
        // arrives once and ends as a network error with code 0.
        EXPECT_EQ(server.Requests().size() - before, mayRepeat ? 2u : 1u) << method;
        EXPECT_EQ(response.isNetworkError, !mayRepeat) << method;
        EXPECT_EQ(response.code, mayRepeat ? 200 : 0) << method;
    }
}

TEST_F(HttpTest, RefusesWhatIsNoWebRequestWithoutSendingIt) {
    const std::string hostWithoutScheme = server.Url().substr(std::string("http://").size());
    for (const std::string& url :
         {std::string("/p1"), std::string("file:///etc/hostname"), hostWithoutScheme}) {
        EXPECT_TRUE(Exchange({.url = url}).isNetworkError) << url;
    }
    // The line break in the value would add a second header line, "C: d", to the request.
    EXPECT_TRUE(Exchange({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).isNetworkError);
    LaunchSettings::Set("offline", true);
    EXPECT_TRUE(Exchange({.url = server.Url()}).isNetworkError);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, AHangingServerHoldsUpNeitherFramesNorABoundedDrain) {
    server.Answer("/hang", {.fault = Fault::Hang});
    Http::Send({.url = server.Url() + "/hang"}, [](Http::Response) { FAIL() << "never answered"; });
    // Ten frames must pass while the request is still open, without waiting for it.
    for (int frame = 0; frame < 10; ++frame) Engine::RunFrame();
    // The drain gives up after 0.05 seconds and tells by false that something is still pending.
    // Shutdown then drops the request without calling its callback.
    EXPECT_FALSE(Http::Drain(0.05));
    Http::Shutdown();
    EXPECT_FALSE(Http::HasPending());
}

TEST_F(HttpTest, AThrowingCallbackDoesNotLoseTheNext) {
    bool delivered = false;
    // An empty request fails without any server, so both callbacks are due in the same frame and
    // the first one's exception must not end the delivery.
    Http::Send({}, [](Http::Response) { throw std::runtime_error("boom"); });
    Http::Send({}, [&delivered](Http::Response) { delivered = true; });
    Engine::RunFrame();
    EXPECT_TRUE(delivered);
    EXPECT_THAT(TakeLoggedExceptions(), testing::ElementsAre(HasSubstr("boom")));
}

TEST(PercentEncode, KeepsTextInsideOneSegment) {
    EXPECT_EQ(Http::PercentEncode("a-b.c/../d?e f\xc3\xa9"), "a-b.c%2F..%2Fd%3Fe%20f%C3%A9");
    // A segment of just two dots would mean the parent folder, so here the dots are encoded too;
    // within longer text they stay.
    EXPECT_EQ(Http::PercentEncode(".."), "%2E%2E");
}

}  // namespace
