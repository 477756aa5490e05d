/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking the frame. Sending
 * queues a transfer in a shared client; polling drives the library, records completed results,
 * then takes the due transfers out of the queue and delivers them. Draining only drives the
 * library, so callbacks still wait for a poll.
 */
#include "platform/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <memory>

#include "engine/core/log.h"
#include "platform/internal/curl_library.h"
#include "platform/internal/transfer.h"

namespace {

constexpr int kWaitSliceMs = 10;

/// Every transfer whose callback has not run yet, oldest first.
class Client {
public:
    // The transfers were started on the multi handle, so they go before it, and the library's
    // global state goes last.
    ~Client() {
        transfers_.clear();
        if (!multi_) return;
        Curl().multi_cleanup(multi_);
        Curl().global_cleanup();
    }

    void Start(Http::Request request, Http::Callback onDone) {
        // The address is tested before Curl(), because that call loads the library. If loading
        // fails, the handle stays null and the transfer is queued all the same.
        if (!multi_ && Http::IsWebAddress(request.url) && Curl()) {
            Curl().global_init(CURL_GLOBAL_DEFAULT);
            multi_ = Curl().multi_init();
        }
        transfers_.emplace_back(multi_, std::move(request), std::move(onDone));
    }

    void Advance() {
        // Without a handle there is nothing to drive, yet queued transfers can still be collected
        // by TakeFinished.
        if (!multi_) return;
        int running = 0;
        Curl().multi_perform(multi_, &running);
        int queued = 0;
        while (const CURLMsg* message = Curl().multi_info_read(multi_, &queued)) {
            if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
        }
    }

    // Returns early on network activity, so the slice only bounds how late Drain notices its time
    // limit.
    void WaitForActivity() { Curl().multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr); }

    std::list<Transfer> TakeFinished() {
        std::list<Transfer> finished;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // The iterator steps on before the splice, which would otherwise carry it into the
            // other list.
            const auto transfer = next++;
            if (transfer->IsDue()) finished.splice(finished.end(), transfers_, transfer);
        }
        return finished;
    }

    bool IsEmpty() const { return transfers_.empty(); }
    bool IsSettled() const { return std::ranges::all_of(transfers_, &Transfer::IsDone); }

private:
    /// Null until a request has a host, so that a game without hosts never loads the library.
    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;
};

std::unique_ptr<Client> client;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

namespace Http {

void Send(Request request, Callback onDone) {
    if (!client) client = std::make_unique<Client>();
    client->Start(std::move(request), std::move(onDone));
}

bool IsWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

std::string PercentEncode(std::string_view text) {
    // A segment of dots alone would otherwise climb the path.
    const bool onlyDots = text.find_first_not_of('.') == std::string_view::npos;
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c) && !onlyDots) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in
            // UTF-8 becomes "%C3%A9". A text of ".." becomes "%2E%2E", while "a.b" stays as it is.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

void Poll() {
    if (!HasPending()) return;
    client->Advance();
    // Finished transfers have left the queue before any callback runs, so a callback may call Send
    // without disturbing this loop.
    for (Transfer& transfer : client->TakeFinished()) {
        Log::Guarded([&transfer] { transfer.Deliver(); });
    }
}

bool HasPending() {
    return client && !client->IsEmpty();
}

void WaitUntilSettled() {
    Drain(std::numeric_limits<double>::infinity());
}

bool Drain(double maxSeconds) {
    if (!HasPending()) return true;
    const auto start = std::chrono::steady_clock::now();
    // Advances once before looking at the clock, so even a limit of 0 gives the transfers one
    // turn.
    for (client->Advance(); !client->IsSettled(); client->Advance()) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        if (waited.count() >= maxSeconds) return false;
        client->WaitForActivity();
    }
    return true;
}

void Shutdown() {
    client.reset();
}

}  // namespace Http
