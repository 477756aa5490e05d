#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/// The failure of one request. Its message shows the address without the query.
class HttpRequestException : public std::runtime_error {
public:
    HttpRequestException(const std::string& message, std::string url, int64_t responseCode,
                         double reqDurationMs);

    /// The type's full name and the message.
    std::string ToString() const;

    /// The whole address, query included.
    std::string Url;
    /// The HTTP status, or 0 when none arrived.
    int64_t ResponseCode;
    double ReqDurationMs;
};

/// The status of a failed request; 0 for any other failure.
int64_t ResponseCodeOf(const std::exception& failure);

/// A failure as the log shows it: `ToString()` for a failed request, else the message.
std::string FailureText(const std::exception& failure);
