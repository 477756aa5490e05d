#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/http_request_exception.h"
#include "engine/async/task.h"
#include "engine/core/json.h"
#include "foundation/storage/json_utils.h"

struct HttpReqOptions {
    std::string method = "GET";
    /// The body: none when null, a text as it is, anything else as compact JSON.
    Json content = {};
    /// Cut to whole seconds; less than one second means no limit.
    int timeoutMs = 5000;
    /// Names and values, set after "Content-Type"; the last value of a name wins.
    std::vector<std::pair<std::string, std::string>> reqHeaders = {};
    /// Labels the JSON work for the profiler.
    std::string name = "Unnamed";
    /// Failures with these response codes are not logged.
    std::set<int64_t> expectedCodes = {};
    bool serializeAndDeserializeOnWorkerThread = false;
};

/// The one way the game talks HTTP. There are no retries and no caching.
namespace HttpUtils {

namespace detail {
Task<std::string> Exchange(std::string url, HttpReqOptions options);
void LogFailure(const std::string& url, const HttpReqOptions& options, const std::exception& failure);
}  // namespace detail

/// Sends a request and gives the answer as text (`std::string`), not at all (`void`) or converted from JSON.
/// A network error or a status of 400 or more throws `HttpRequestException`.
template <class T = void>
Task<T> HttpReq(std::string url, HttpReqOptions options = {}) {
    try {
        std::string text = co_await detail::Exchange(url, options);
        if constexpr (std::is_same_v<T, std::string>) {
            co_return text;
        } else if constexpr (!std::is_void_v<T>) {
            co_return co_await JsonUtils::DeserializeObjectAsync<T>(
                std::move(text), options.name + ".RespBody", options.serializeAndDeserializeOnWorkerThread);
        }
    } catch (const std::exception& failure) {
        detail::LogFailure(url, options, failure);
        throw;
    }
}

/// "key=value&..." for the members of an object, values escaped and null ones left out.
std::string DictionaryToQueryString(const Json& dictionary);

}  // namespace HttpUtils
