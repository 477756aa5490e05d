#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    Reply Record(const httplib::Request& received) {
        const Request request{received.method,
                              received.path,
                              received.target,
                              {received.headers.begin(), received.headers.end()},
                              received.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Handler handler = handlers[request.path];
        lock.unlock();
        return handler ? handler(request) : Reply{.status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Record(request);
        response.status = reply.status;
        if (reply.fault == Fault::Hang) {
            std::unique_lock lock(mutex);
            stopRequested.wait(lock, [this] { return stopping; });
        } else if (reply.fault == Fault::Drop) {
            response.set_content_provider(1, "text/plain",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content(reply.body, "text/plain");
        }
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    httplib::Server& server = impl_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection would hold up the destructor until its keep-alive time ran out.
    server.set_keep_alive_max_count(1);

    impl_->port = server.bind_to_any_port("127.0.0.1");
    if (impl_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    impl_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopRequested.notify_all();
    impl_->server.stop();
    impl_->listener.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}
