/*
 * Serves one fixed HTTP answer on a loopback port through non-blocking sockets, so a step does not
 * stall the thread that calls it. A step accepts the new callers, reads what has arrived on the
 * connections and sends as much as the manner allows.
 */
#include "abuse/stepped_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include <fmt/core.h>

SteppedServer::SteppedServer(Manner manner, const std::string& body)
    : manner_(manner),
      answer_(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                          body)),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname reads it back for the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_.Get(), generic, size) != 0 || listen(listener_.Get(), SOMAXCONN) != 0 ||
        getsockname(listener_.Get(), generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

void SteppedServer::Step() {
    for (int caller; (caller = accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
        connections_.push_back({FileDescriptor(caller)});
        // Adds 1 if the caller is still connected and 0 if it has already hung up.
        callersLeftWaiting_ += Listen(connections_.back());
    }
    connections_.remove_if(
        [this](Connection& connection) { return !Listen(connection) || !Answer(connection); });
}

bool SteppedServer::Listen(Connection& connection) {
    std::array<char, 4096> ignored;
    ssize_t count = 0;
    while ((count = recv(connection.socket.Get(), ignored.data(), ignored.size(), 0)) > 0)
        connection.hasAsked = true;
    // EAGAIN means open with nothing more to read; a count of 0 means that the caller closed.
    return count < 0 && errno == EAGAIN;
}

bool SteppedServer::Answer(Connection& connection) const {
    if (manner_ == Manner::Hang || !connection.hasAsked) return true;
    // Once everything is sent the part is empty, and the connection stays until the caller closes
    // it.
    std::string_view part = std::string_view(answer_).substr(connection.bytesSent);
    if (manner_ == Manner::Drip) part = part.substr(0, 1);
    if (manner_ == Manner::Reset) part = part.substr(0, part.size() / 2);
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
    // process.
    const ssize_t sent = send(connection.socket.Get(), part.data(), part.size(), MSG_NOSIGNAL);
    if (sent > 0) connection.bytesSent += sent;
    if (manner_ != Manner::Reset) return true;

    // A linger time of zero makes the close send a reset instead of an orderly end.
    const linger abruptly{.l_onoff = 1, .l_linger = 0};
    setsockopt(connection.socket.Get(), SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
    return false;
}
