/*
 * Forks the process, runs the trial in the child and brings its text back through a pipe. The exit
 * status tells the parent whether that text is the result or the message of an exception.
 */
#include "levels/what_if.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/async/worker.h"

namespace {

[[noreturn]] void Answer(const std::function<std::string()>& trial, int pipe) {
    std::string text;
    int status = EXIT_SUCCESS;
    try {
        text = trial();
    } catch (const std::exception& error) {
        text = error.what();
        status = EXIT_FAILURE;
    }
    // Writes straight to the descriptor, since `_exit` flushes no buffered output.
    if (dprintf(pipe, "%s", text.c_str()) < 0) status = EXIT_FAILURE;
    // The destructors and the buffered output belong to the original process.
    _exit(status);
}

std::string ReadAll(int pipe) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = read(pipe, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), count);
    return text;
}

}  // namespace

std::string WhatIf(const std::function<std::string()>& trial) {
    // A thread does not survive a fork. The next job starts a new one, on either side.
    Worker::Shutdown();
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto [readEnd, writeEnd] = ends;
    const pid_t copy = fork();
    if (copy == 0) Answer(trial, writeEnd);

    // While the parent holds a write end open, reading would never reach the end of the pipe.
    close(writeEnd);
    // Read before waiting for the child: a text larger than the pipe holds would block the child,
    // and both would wait forever.
    std::string text = ReadAll(readEnd);
    close(readEnd);
    int status = 0;
    // A failed fork is noticed only here; with the write end closed, the read before it has simply
    // returned nothing.
    if (copy < 0 || waitpid(copy, &status, 0) < 0) throw std::runtime_error("cannot run a copy of the game");
    if (!WIFEXITED(status)) throw std::runtime_error("the game crashed");
    if (WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error(text);
    return text;
}
