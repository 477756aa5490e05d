/*
 * Holds a request's response and runs the waiting continuation. That must be set before the
 * response arrives, because OnCompleted only stores it.
 */
#include "config/web_request_awaiter.h"

#include <utility>

WebRequestAwaiter::WebRequestAwaiter(Http::Request request) {
    Http::Send(std::move(request), [operation = operation_](Http::Response response) {
        operation->response = std::move(response);
        // Taken out before the call, so it runs once.
        if (const auto continuation = std::exchange(operation->continuation, {})) continuation();
    });
}

void WebRequestAwaiter::OnCompleted(std::function<void()> continuation) {
    operation_->continuation = std::move(continuation);
}
