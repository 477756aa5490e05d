#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/internal/file_descriptor.h"

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

[[noreturn]] void ThrowErrno(const char* action, const std::filesystem::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), action + path.string());
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string ReadToEnd(const FileDescriptor& file, const std::filesystem::path& path) {
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) ThrowErrno("Cannot read ", path);
        if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
    }
    return bytes;
}

/// The first of "NAME.damaged", "NAME.damaged2", ... that nothing has taken.
std::filesystem::path FreeNameAside(const std::filesystem::path& path) {
    const std::string stem = path.string() + ".damaged";
    std::filesystem::path aside = stem;
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = stem + std::to_string(number);
    return aside;
}

}  // namespace

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, and a signal does not end that wait.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("Cannot read ", path);
    }
    struct stat status{};
    if (fstat(file.Get(), &status) != 0) ThrowErrno("Cannot read ", path);
    // A device may never end; a folder fails its first read on its own, saying so.
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "Cannot read " + path.string() + ", which is not a regular file");
    }
    return ReadToEnd(file, path);
}

std::optional<std::string> ReadNamedByUser(const std::filesystem::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("Cannot read ", path);
    }
    return ReadToEnd(file, path);
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A name of its own for each write, so that two threads saving one file cannot mix their bytes.
    std::string temporary = path.string().append(kTemporaryMark).append(kTemporaryPattern);
    const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) ThrowErrno("Cannot write ", path);
    if (WriteAll(file, bytes) && fsync(file.Get()) == 0 &&
        std::rename(temporary.c_str(), path.c_str()) == 0) {
        // Until the folder is flushed, a power cut can still undo the rename.
        SyncFolder(path.parent_path());
        return;
    }

    const int error = errno;
    unlink(temporary.c_str());
    errno = error;
    ThrowErrno("Cannot write ", path);
}

void SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path named = folder.empty() ? "." : folder;
    const FileDescriptor handle(open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: a file system that cannot flush a folder, and keeps its names safe by other means.
    if (!handle.IsOpen() || (fsync(handle.Get()) != 0 && errno != EINVAL)) ThrowErrno("Cannot flush ", named);
}

void RemoveUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string ending = entry.path().extension();
        if (ending.starts_with(kTemporaryMark) &&
            ending.size() == kTemporaryMark.size() + kTemporaryPattern.size())
            std::filesystem::remove(entry.path(), ignored);
    }
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = FreeNameAside(path);
    std::filesystem::rename(path, aside);
    return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = Read(path);
    if (!bytes) {
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "Cannot copy " + path.string());
    }
    const std::filesystem::path aside = FreeNameAside(path);
    WriteAtomically(aside, *bytes);
    return aside;
}

}  // namespace Files
