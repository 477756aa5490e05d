#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/http.h"

/// A running request. Its outcome keeps until somebody asks for it.
class WebRequestAwaiter {
public:
    /// Sends the request.
    explicit WebRequestAwaiter(Http::Request request);

    bool IsCompleted() const { return operation_->response.has_value(); }
    /// Sets what runs when the request completes, in place of any earlier continuation.
    void OnCompleted(std::function<void()> continuation);
    /// The answer; throws while the request is running.
    Http::Response& GetResult() { return operation_->response.value(); }

private:
    /// Shared with the HTTP client, which may answer after the awaiter has gone.
    struct Operation {
        std::optional<Http::Response> response;
        std::function<void()> continuation;
    };

    std::shared_ptr<Operation> operation_ = std::make_shared<Operation>();
};
