#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP/1.1 server on 127.0.0.1 that records what it is sent. It keeps connections open for later
/// requests, as real hosts do. A path without an answer gets 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Path and query exactly as they were sent, still escaped.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        /// Counts the connections from 1; requests with the same number came over one connection.
        int connection = 0;
    };

    enum class Fault {
        None,
        /// Says nothing until the client gives up or the server is destroyed.
        Hang,
        /// Closes the connection before the answer is complete.
        Drop,
        /// Closes the connection without a byte of answer, as a restarting host or a proxy that gave up does.
        Vanish,
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        Fault fault = Fault::None;
    };

    /// Runs on a server thread.
    using Handler = std::function<Reply(const Request&)>;

    /// Listens on `port`, or on a free one when it is 0.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    /// The base address, without a trailing slash.
    std::string Url() const;
    int Port() const;

    /// Sets what `path` answers from now on, for every method.
    void Answer(const std::string& path, Reply reply);
    void Handle(const std::string& path, Handler handler);

    /// Every request so far, oldest first.
    std::vector<Request> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
