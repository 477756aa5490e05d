/*
 * Accepts HTTP requests on the loopback interface, records them and answers from a table of
 * handlers keyed by path. Each accepted socket goes to KeepAliveServer, which loops over its
 * requests on a server thread; Impl::Serve then records the request, asks the handler and plays
 * out the reply or its fault. A thread-local Connection tells Serve which socket it is working
 * for. One mutex guards the handlers, the requests and the stop flag, another the open sockets.
 * The destructor has to wake hanging replies and shut the connections before it joins the
 * listener.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

constexpr size_t kRequestsPerConnection = 100;

/// False after `timeoutMs` without the event, or when the connection failed.
bool Await(int socket, short event, int timeoutMs) {
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    int ready = 0;
    // A signal that interrupts poll is no timeout, so the wait starts over.
    do ready = poll(&watched, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

/// A connection's bytes, for the library's request parser and response writer.
class SocketStream final : public httplib::Stream {
public:
    // Both timeouts are in milliseconds. The socket is only borrowed: process_and_close_socket
    // closes it.
    SocketStream(int socket, int readTimeoutMs, int writeTimeoutMs)
        : socket_(socket), readTimeoutMs_(readTimeoutMs), writeTimeoutMs_(writeTimeoutMs) {}

    bool is_readable() const override { return Await(socket_, POLLIN, readTimeoutMs_); }
    bool is_writable() const override { return Await(socket_, POLLOUT, writeTimeoutMs_); }

    ssize_t read(char* bytes, size_t size) override {
        // Waiting first bounds the time spent here, since recv alone could block for as long as
        // the client is silent. A timeout is reported as -1, like a failure.
        if (!is_readable()) return -1;
        ssize_t count = 0;
        do count = recv(socket_, bytes, size, 0);
        while (count < 0 && errno == EINTR);
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t count = 0;
        // With MSG_NOSIGNAL a write to a shut connection returns an error instead of raising
        // SIGPIPE, which would end the whole test process. Fault::Vanish leads to just such a
        // write.
        do count = send(socket_, bytes, size, MSG_NOSIGNAL);
        while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }
    int socket() const override { return socket_; }

private:
    // getpeername and getsockname have the same signature, so one body serves both ends. On
    // failure `ip` and `port` keep their values. An IPv4 address is enough, as the server binds to
    // 127.0.0.1.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
            return;
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int socket_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
};

/// Keeps each connection open for further requests, as real hosts do, and can end them all at once, idle
/// ones included, or the one whose request a handler is answering.
class KeepAliveServer final : public httplib::Server {
public:
    struct Connection {
        int socket = -1;
        /// From 1, in the order of acceptance.
        int number = 0;
    };

    KeepAliveServer() { set_keep_alive_max_count(kRequestsPerConnection); }

    /// Ends every open connection and refuses those that arrive later.
    void CloseConnections() {
        // A socket in `open_` is not closed yet, because its thread erases it under this lock
        // before closing it. So shutdown cannot hit a descriptor that has been reused for
        // something else.
        const std::lock_guard lock(mutex_);
        closing_ = true;
        // Shutdown wakes a thread that waits in poll or recv, while closing stays with that
        // thread. A connection that arrives meanwhile is either already in the set or sees
        // `closing_` in Admit.
        for (const int socket : open_) shutdown(socket, SHUT_RDWR);
    }

    /// The connection of the request that this server thread is handling.
    static Connection Current() { return current; }

private:
    // Serves one connection for its whole life on the calling server thread. A connection that
    // Admit refuses skips the loop and is closed without an answer.
    bool process_and_close_socket(int socket) override {
        if (const std::optional<int> number = Admit(socket)) {
            current = {socket, *number};
            // The library's timeouts are in seconds and poll takes milliseconds, so 5 becomes
            // 5000.
            SocketStream stream(socket, static_cast<int>(read_timeout_sec_ * 1000),
                                static_cast<int>(write_timeout_sec_ * 1000));
            bool closedByClient = false;
            // With a limit of 100, `left` runs from 100 down to 1, and at 1 the library is told to
            // close the connection after this answer. An idle timeout, a failed request or a
            // client that closes ends the loop sooner.
            for (size_t left = keep_alive_max_count_; left > 0 && !closedByClient; --left) {
                if (!Await(socket, POLLIN, static_cast<int>(keep_alive_timeout_sec_ * 1000)) ||
                    !process_request(stream, left == 1, closedByClient, nullptr))
                    break;
            }
            current = {};
            const std::lock_guard lock(mutex_);
            // Erasing must come before close. Once closed, the descriptor can be given to a new
            // connection, whose entry would then be erased in its place.
            open_.erase(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    // Counts only admitted connections, so the first one gets 1. Checking `closing_` and inserting
    // under one lock leaves no gap for CloseConnections to miss a socket.
    std::optional<int> Admit(int socket) {
        const std::lock_guard lock(mutex_);
        if (closing_) return std::nullopt;
        open_.insert(socket);
        return ++accepted_;
    }

    // One per server thread, which serves one connection at a time. Between connections it is back
    // to socket -1 and number 0.
    static thread_local Connection current;

    // Guards the three fields below, which the server threads share with the thread that calls
    // CloseConnections.
    std::mutex mutex_;
    std::set<int> open_;
    bool closing_ = false;
    int accepted_ = 0;
};

thread_local KeepAliveServer::Connection KeepAliveServer::current;

}  // namespace

struct LoopbackServer::Impl {
    KeepAliveServer server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    // The request is stored before its handler runs, so a handler that calls Requests finds its
    // own request there.
    Reply Record(const httplib::Request& received) {
        // The library can hold several headers of one name, but this map keeps a single value for
        // each.
        const Request request{received.method, received.path,
                              received.target, {received.headers.begin(), received.headers.end()},
                              received.body,   KeepAliveServer::Current().number};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // A path without a handler yields an empty function, which becomes the 404 below.
        const Handler handler = handlers[request.path];
        // The handler is a copy and runs unlocked. It may therefore call Handle or Requests
        // itself, and a slow one does not hold up other connections.
        lock.unlock();
        return handler ? handler(request) : Reply{.status = 404};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Record(request);
        response.status = reply.status;
        if (reply.fault == Fault::Hang) {
            std::unique_lock lock(mutex);
            // The predicate also covers a stop that was requested before this wait began.
            stopRequested.wait(lock, [this] { return stopping; });
        } else if (reply.fault == Fault::Drop) {
            // The answer announces one byte of body, but the provider refuses to deliver it, so
            // the client sees the answer break off.
            response.set_content_provider(1, "text/plain",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (reply.fault == Fault::Vanish) {
            // The answer that the library then writes finds the connection shut.
            shutdown(KeepAliveServer::Current().socket, SHUT_RDWR);
        } else {
            response.set_content(reply.body, "text/plain");
        }
    }
};

LoopbackServer::LoopbackServer(int port) : impl_(std::make_unique<Impl>()) {
    httplib::Server& server = impl_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Serve(request, response);
    };
    // The pattern matches every path, so requests for unknown paths also reach Serve and are
    // recorded.
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);

    // One call gives a port and the other a bool; both are brought to a port, or -1 on failure.
    // Binding before the thread starts lets the constructor itself throw.
    impl_->port = port == 0 ? server.bind_to_any_port("127.0.0.1")
                            : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (impl_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    impl_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag changes under the lock, so a hanging reply cannot miss the notification between
        // its check and its sleep.
        const std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopRequested.notify_all();
    // Otherwise an idle connection would hold up the end until its keep-alive time ran out.
    impl_->server.CloseConnections();
    impl_->server.stop();
    impl_->listener.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

int LoopbackServer::Port() const {
    return impl_->port;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    // The reply is copied for each request, so it can be given any number of times.
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(impl_->mutex);
    // Replaces an earlier handler of that path; a request already being answered goes on with its
    // own copy.
    impl_->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Server threads may add requests at any time, so the caller gets a copy made under the lock.
    const std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}
