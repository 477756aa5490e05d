#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The non-blocking HTTP client, for the main thread. It speaks http and https only and checks certificates.
namespace Http {

/// A longer answer fails as a network error.
inline constexpr size_t kMaxAnswerBytes = 2 * 1024 * 1024;

struct Request {
    std::string url = {};
    std::string method = "GET";
    std::optional<std::string> body = {};
    /// Names and values; a name set again replaces its earlier value.
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// Limit for the whole exchange; 0 means none.
    int timeoutSec = 0;
};

struct Response {
    /// The HTTP status, or 0 when none arrived.
    int64_t code = 0;
    std::string body = {};
    /// What went wrong, for a network error and for a status of 400 or more; else empty.
    std::string error = {};
    /// No complete answer arrived: no host, no connection, a time-out.
    bool isNetworkError = false;
};

using Callback = std::function<void(Response)>;

/// Starts a request. `onDone` runs in a later frame, also for an instant failure. An address without a host,
/// as an unset host setting gives, fails without touching the network, and so does every request while the
/// launch setting `offline` is on.
void Send(Request request, Callback onDone = {});

/// True for an address that begins with http:// or https:// and a host.
bool IsWebAddress(std::string_view url);

/// Escapes everything but letters, digits and "-._~", so that `text` stays one path segment or query value.
std::string PercentEncode(std::string_view text);

/// Called every frame: moves the transfers on and runs the callbacks of finished ones, oldest first.
void Poll();

/// True while a request is in flight or its callback has not run yet.
bool HasPending();

/// Blocks until no request is in flight. Their callbacks still run in the next frame.
void WaitUntilSettled();

/// As `WaitUntilSettled`, giving up after `maxSeconds` of real time; true when everything finished.
bool Drain(double maxSeconds);

/// Abandons every request without running its callback.
void Shutdown();

}  // namespace Http
