#pragma once

#include <list>
#include <string>

#include "platform/internal/file_descriptor.h"

/// A server on 127.0.0.1 with no thread of its own: it moves only in `Step`, between two frames. A frame
/// that waited for it would therefore wait until the request timed out and its connection was closed.
class SteppedServer {
public:
    enum class Manner {
        /// Never answers.
        Hang,
        /// Sends one byte of the answer in each step.
        Drip,
        /// Sends half of the answer and resets the connection.
        Reset,
        /// Sends the answer as fast as it is taken.
        Pour,
    };

    /// Every request gets the status 200 and this body.
    SteppedServer(Manner manner, const std::string& body);

    /// The base address, without a trailing slash.
    const std::string& Url() const { return url_; }

    void Step();

    /// The connections that were still open after the frame that made them.
    int CallersLeftWaiting() const { return callersLeftWaiting_; }

private:
    struct Connection {
        FileDescriptor socket;
        bool hasAsked = false;
        std::size_t bytesSent = 0;
    };

    /// Both give false when the connection is over.
    static bool Listen(Connection& connection);
    bool Answer(Connection& connection) const;

    Manner manner_;
    std::string answer_;
    FileDescriptor listener_;
    std::string url_;
    std::list<Connection> connections_;
    int callersLeftWaiting_ = 0;
};
