/*
 * Carries out the requests behind the HttpReq template. Exchange builds the request, waits for it
 * through SendWebRequest and turns an error in the response into HttpRequestException. HttpReq
 * passes that exception, or one from converting the answer, to LogFailure and then rethrows it.
 */
#include "config/http_utils.h"

#include <fmt/format.h>

#include "config/web_request_awaiter.h"
#include "engine/core/time.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/type_extensions.h"
#include "platform/http.h"

namespace {

// Turns the awaiter's completion callback into something a coroutine can wait for. The awaiter
// lives in this coroutine's frame, so it outlasts the wait and its result can be moved out at the
// end.
Task<Http::Response> SendWebRequest(Http::Request request) {
    WebRequestAwaiter awaiter(std::move(request));
    const CompletionSource<> done;
    awaiter.OnCompleted([done] { done.SetResult(); });
    // A request that has already completed needs no wait.
    if (!awaiter.IsCompleted()) co_await done.GetTask();
    co_return std::move(awaiter.GetResult());
}

}  // namespace

namespace HttpUtils {

// Works on its own copy of the options and may move the content out, as HttpReq still needs its
// copy for the response label and the log. The timeout is an integer division: 5000 gives 5
// seconds, 1500 gives 1 and 999 gives 0.
Task<std::string> detail::Exchange(std::string url, HttpReqOptions options) {
    Http::Request request{.url = url,
                          .method = options.method,
                          .headers = {{"Content-Type", "application/json"}},
                          .timeoutSec = options.timeoutMs / 1000};
    request.headers.insert(request.headers.end(), options.reqHeaders.begin(), options.reqHeaders.end());
    if (options.content.is_string()) {
        request.body = options.content.get<std::string>();
    } else if (!options.content.is_null()) {
        request.body = co_await JsonUtils::SerializeObjectAsync(
            std::move(options.content), options.name + ".ReqBody", Formatting::None,
            options.serializeAndDeserializeOnWorkerThread);
    }

    // Taken after the body is serialized, so the duration in the exception covers the exchange
    // alone.
    const double startSec = Time::Realtime();
    Http::Response response = co_await SendWebRequest(std::move(request));
    if (!response.error.empty()) {
        const char* kind = response.isNetworkError ? "Network error: " : "HTTP error: ";
        throw HttpRequestException(kind + response.error, url, response.code,
                                   (Time::Realtime() - startSec) * 1000);
    }
    co_return std::move(response.body);
}

void detail::LogFailure(const std::string& url, const HttpReqOptions& options,
                        const std::exception& failure) {
    const auto* request = dynamic_cast<const HttpRequestException*>(&failure);
    // Expected codes silence the log, not the exception. A failure that is no
    // HttpRequestException, such as one from the JSON conversion, is logged whatever codes are
    // expected.
    if (request && options.expectedCodes.contains(request->ResponseCode)) return;
    DebugX::LogWarning(fmt::format("Failed to send request to {}: {}", url, FailureText(failure)));
}

std::string DictionaryToQueryString(const Json& dictionary) {
    return TypeExtensions::ObjectPublicFieldsToQueryString(dictionary);
}

}  // namespace HttpUtils
