/*
 * Runs jobs in forked copies of the process and turns their wait statuses into a description or a
 * count of failures. Start ends the child itself, so only the parent returns from it.
 * RunSideBySide waits for whichever child ends first, so its caller must have no other children
 * running.
 */
#include "random_player/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fmt/core.h>

namespace {

pid_t Start(const std::function<bool()>& job) {
    // Text still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child > 0) return child;

    // An ordinary exit, since that is when leaks are looked for.
    try {
        std::exit(job() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAULT: {}\n", error.what());
    }
    std::exit(EXIT_FAILURE);
}

int WaitFor(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "lost a process");
    return status;
}

}  // namespace

std::optional<std::string> RunInChild(const std::function<void()>& job, const std::filesystem::path& log) {
    const int status = WaitFor(Start([&] {
        if (!std::freopen(log.c_str(), "w", stderr)) return false;
        // Without a buffer, what was logged before a crash is already in the file.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        job();
        return true;
    }));
    if (status == 0) return std::nullopt;
    return WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                               : fmt::format("exit code {}", WEXITSTATUS(status));
}

int RunSideBySide(int count, int atOnce, const std::function<bool(int)>& job) {
    constexpr pid_t kAnyChild = -1;
    int failures = 0;
    for (int started = 0, ended = 0; ended < count; ++ended) {
        // The fork gives the child its own copy of the counter, so it keeps its index while the
        // parent counts on.
        for (; started < count && started - ended < atOnce; ++started) Start([&] { return job(started); });
        if (WaitFor(kAnyChild) != 0) ++failures;
    }
    return failures;
}
