#pragma once

#include <curl/curl.h>

#include "engine/core/time.h"
#include "platform/http.h"

/// One request on its way through libcurl, which keeps pointers into it: a transfer never moves.
class Transfer {
public:
    /// Joins `multi`, or is done at once with a network error when the request cannot be sent.
    Transfer(CURLM* multi, Http::Request request, Http::Callback onDone);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// The transfer that owns a libcurl handle.
    static Transfer& Of(CURL* easy);

    /// Records the outcome and gives the handle back.
    void Finish(CURLcode result);

    bool IsDone() const { return easy_ == nullptr; }

    /// Done, and sent in an earlier frame than this one.
    bool IsDue() const { return IsDone() && Time::FrameCount() > sentInFrame_; }

    /// Hands the response to the callback.
    void Deliver();

private:
    static size_t OnData(char* data, size_t size, size_t count, void* transfer);
    void SetOptions();
    void SetHeaders();
    void Fail(std::string error);
    void Release();

    CURLM* multi_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    Http::Request request_;
    Http::Response response_;
    Http::Callback onDone_;
    int64_t sentInFrame_ = Time::FrameCount();
};
