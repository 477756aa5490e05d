/*
 * Carries one HTTP request through libcurl, from checking it to handing its response to the
 * callback. The constructor either joins an easy handle to the shared multi handle or fails on the
 * spot, and in both cases the outcome collects in `response_`. While it runs, `OnData` gathers the
 * body; `Finish` then records the result, and `Deliver` passes it on. `easy_` doubles as the
 * state: non-null means under way, null means done, which is why each ending goes through
 * `Release`. The multi handle must outlive a transfer that is under way.
 */
#include "platform/internal/transfer.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>

#include "platform/internal/curl_library.h"
#include "platform/launch_settings.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

// A CR or LF inside a name or value would end the header early and begin another line of the
// request.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// The methods whose second copy changes nothing on the server.
bool RepeatsHarmlessly(const std::string& method) {
    // The match is exact and in capitals, so POST, PATCH and even "get" count as unrepeatable and
    // get a connection of their own.
    return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" ||
           method == "OPTIONS";
}

}  // namespace

Transfer::Transfer(CURLM* multi, Http::Request request, Http::Callback onDone)
    : multi_(multi), request_(std::move(request)), onDone_(std::move(onDone)) {
    // These checks come before any handle exists, so `Fail` finds `easy_` null and makes no call
    // into libcurl, which matters when `multi_` is null. The first that applies names the error: a
    // bad address is reported as such even when offline.
    if (!Http::IsWebAddress(request_.url)) {
        Fail("No host is set");
    } else if (LaunchSettings::Flag("offline")) {
        Fail("The device is offline");
    } else if (!multi_) {
        Fail("libcurl is not installed");
    } else if (std::ranges::any_of(request_.headers, HasLineBreak)) {
        Fail("A header contains a line break");
    } else {
        easy_ = Curl().easy_init();
        SetOptions();
        SetHeaders();
        if (Curl().multi_add_handle(multi_, easy_) != CURLM_OK)
            Fail("The HTTP client could not start the request");
    }
}

Transfer::~Transfer() {
    Release();
}

// Reads back the pointer that `SetOptions` stored under `CURLOPT_PRIVATE`, so it holds only for
// handles set up by this class and not yet released.
Transfer& Transfer::Of(CURL* easy) {
    void* transfer = nullptr;
    Curl().easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
}

void Transfer::Finish(CURLcode result) {
    // Read before `Release` destroys the handle. It stays 0 when no status line arrived.
    long code = 0;
    Curl().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    response_.code = code;
    if (result != CURLE_OK) {
        // `OnData` refusing a chunk is what surfaces here as a write error.
        Fail(result == CURLE_WRITE_ERROR ? "The answer is too large" : Curl().easy_strerror(result));
        return;
    }
    // A 404 is an answer and not a network error: its body is kept, `isNetworkError` is left
    // alone, and `error` becomes "HTTP status 404".
    if (code >= kFirstErrorStatus) response_.error = fmt::format("HTTP status {}", code);
    Release();
}

void Transfer::Deliver() {
    // The response is given away here, so `response_` must not be relied on afterwards.
    if (onDone_) onDone_(std::move(response_));
}

size_t Transfer::OnData(char* data, size_t size, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->response_.body;
    const size_t length = size * count;
    // Returning less than `length` makes libcurl abort the transfer with `CURLE_WRITE_ERROR`. A
    // body of exactly the limit still passes.
    if (body.size() + length > Http::kMaxAnswerBytes) return 0;
    body.append(data, length);
    return length;
}

void Transfer::SetOptions() {
    Curl().easy_setopt(easy_, CURLOPT_PRIVATE, this);
    Curl().easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    Curl().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    Curl().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    // A URL that begins with "https" may be redirected to https only; another may go to either
    // protocol.
    Curl().easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                       request_.url.starts_with("https") ? "https" : kProtocols);
    Curl().easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A negative timeout becomes 0, which libcurl takes as no limit at all.
    Curl().easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(std::max(request_.timeoutSec, 0)));
    Curl().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a request waits for a name lookup that hangs, and the frame with it.
    Curl().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // libcurl sends a request again, unasked, when a reused connection dies before any answer, yet the server
    // may have acted on the first copy. Only a reused connection is retried, so a request that must not
    // repeat gets a new one, closed after it, and a drop fails it.
    if (!RepeatsHarmlessly(request_.method)) {
        Curl().easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
        Curl().easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    }
    Curl().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    Curl().easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    if (request_.body || request_.method == "POST") {
        // libcurl does not copy `CURLOPT_POSTFIELDS`, so the body must live in `request_`,
        // unchanged, until the handle is gone. A POST without a body is given an empty one there,
        // and so goes out as a POST of length 0.
        const std::string& body = request_.body ? *request_.body : request_.body.emplace();
        // With the size given, a body may contain zero bytes; libcurl would otherwise stop at the
        // first.
        Curl().easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Curl().easy_setopt(easy_, CURLOPT_POSTFIELDS, body.data());
    }
    // A HEAD sent as a mere custom verb would leave libcurl waiting for a body that never comes.
    if (request_.method == "HEAD") {
        Curl().easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (request_.method != (request_.body ? "POST" : "GET")) {
        // libcurl picks POST once post fields are set and GET otherwise, so a verb is named only
        // where it differs: PUT with a body, or DELETE without one.
        Curl().easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
}

void Transfer::SetHeaders() {
    const auto& all = request_.headers;
    for (auto header = all.begin(); header != all.end(); ++header) {
        // The last of several headers with the same name wins, whatever the case: "Accept: a"
        // followed by "accept: b" sends the second alone.
        const bool replacedLater = std::any_of(header + 1, all.end(), [&header](const auto& later) {
            return strcasecmp(later.first.c_str(), header->first.c_str()) == 0;
        });
        if (!replacedLater)
            headers_ = Curl().slist_append(headers_, (header->first + ": " + header->second).c_str());
    }
    // The handle refers to this list without copying it, so `Release` frees the list after the
    // handle.
    Curl().easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

void Transfer::Fail(std::string error) {
    response_.isNetworkError = true;
    response_.error = std::move(error);
    // Part of a body may have arrived before the failure; it is not passed off as an answer.
    response_.body.clear();
    Release();
}

void Transfer::Release() {
    if (easy_) {
        // The handle leaves the multi handle before it is destroyed. Nulling `easy_` marks the
        // transfer done and makes a later call, such as the destructor's, do nothing.
        Curl().multi_remove_handle(multi_, easy_);
        Curl().easy_cleanup(std::exchange(easy_, nullptr));
        Curl().slist_free_all(std::exchange(headers_, nullptr));
    }
}
