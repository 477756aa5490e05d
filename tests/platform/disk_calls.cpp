/*
 * Puts its own fsync and rename in front of the C library's and notes those that touch one watched
 * folder, so that tests can check the order in which data reaches the disk. A DiskCallLog sets the
 * folder and the two functions report through Note; the mutex guards all they share. While no log
 * lives, calls pass unrecorded.
 */
#include "disk_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::mutex mutex;
std::optional<fs::path> watched;
std::vector<std::string> calls;

void Note(std::string_view kind, const fs::path& path) {
    const std::lock_guard lock(mutex);
    if (!watched) return;
    const fs::path relative = path.lexically_relative(*watched);
    // Paths outside the folder give an empty result or start with ".."; the folder itself gives
    // "." and is kept.
    if (relative.empty() || *relative.begin() == "..") return;
    calls.push_back(std::string(kind) + " " + relative.string());
}

fs::path PathOf(int fd) {
    std::array<char, 4096> target{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), target.data(), target.size() - 1);
    // readlink adds no terminating zero, so the length bounds the text. On failure the path is
    // empty, which Note leaves out.
    return length > 0 ? fs::path(std::string(target.data(), static_cast<size_t>(length))) : fs::path();
}

template <typename Function>
Function* Next(const char* name) {
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back here
    // without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// These stand in front of the C library's own for the whole test program, and pass every call on.
extern "C" int fsync(int fd) {
    static auto* const next = Next<int(int)>("fsync");
    Note("sync", PathOf(fd));
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    const int result = next(from, to);
    std::error_code ignored;
    // Only a rename that worked is noted, under its new name. The path is resolved because the
    // watched folder is canonical too.
    if (result == 0) Note("rename", fs::weakly_canonical(to, ignored));
    return result;
}

DiskCallLog::DiskCallLog(const fs::path& folder) {
    const std::lock_guard lock(mutex);
    if (watched) throw std::logic_error("One disk call log at a time");
    watched = fs::canonical(folder);
    calls.clear();
}

DiskCallLog::~DiskCallLog() {
    const std::lock_guard lock(mutex);
    watched.reset();
}

std::vector<std::string> DiskCallLog::Take() const {
    const std::lock_guard lock(mutex);
    return std::exchange(calls, {});
}
