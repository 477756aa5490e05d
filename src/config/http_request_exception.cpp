/*
 * Builds the message of a failed HTTP request and lets callers holding a plain std::exception get
 * at the status and the log text.
 */
#include "config/http_request_exception.h"

#include <fmt/format.h>

// The base class is initialized before the members, so the message reads `url` before it is moved
// into Url. "/a?b=1" shows as "/a"; without a "?" the whole address is shown.
HttpRequestException::HttpRequestException(const std::string& message, std::string url, int64_t responseCode,
                                           double reqDurationMs)
    : std::runtime_error(fmt::format("{} (responseCode: {}, reqDuration: {}, url: {})", message, responseCode,
                                     reqDurationMs, url.substr(0, url.find('?')))),
      Url(std::move(url)),
      ResponseCode(responseCode),
      ReqDurationMs(reqDurationMs) {}

std::string HttpRequestException::ToString() const {
    return std::string("Vantrel.Tessikit.HttpRequestException: ") + what();
}

// A result of 0 does not tell a request that got no status from a failure of another kind.
int64_t ResponseCodeOf(const std::exception& failure) {
    const auto* request = dynamic_cast<const HttpRequestException*>(&failure);
    return request ? request->ResponseCode : 0;
}

std::string FailureText(const std::exception& failure) {
    const auto* request = dynamic_cast<const HttpRequestException*>(&failure);
    return request ? request->ToString() : failure.what();
}
