/*
 * Chooses, creates and locks the folder that saved data lives in, and hands out its paths. Opening
 * checks write access first, then takes the lock, and only then records the root that the path
 * getters return. Those getters depend on the lock being held, so they throw before opening and
 * after closing.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/files.h"
#include "platform/internal/file_descriptor.h"

namespace {

constexpr const char* kAppFolderName = "quillomar";
constexpr const char* kFilesFolderName = "files";

std::filesystem::path openRoot;
// The lock sits on the folder itself and dies with the process, so a crash leaves nothing stale.
std::optional<FileDescriptor> lock;

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& root, std::error_code error) {
    throw std::runtime_error(
        fmt::format("Cannot write to the data folder {} ({}); choose another with --data-dir.", root.string(),
                    error.message()));
}

void CreateWritableFolders(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::create_directories(root / kFilesFolderName, error);
    if (error) ThrowUnwritable(root, error);
    // Creating a folder that already exists succeeds whatever its permissions, so a read-only one
    // is noticed only here.
    for (const auto& folder : {root, root / kFilesFolderName}) {
        if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
            ThrowUnwritable(root, {errno, std::generic_category()});
    }
}

}  // namespace

namespace DataFolder {

std::filesystem::path DefaultRoot() {
    // A relative value is passed over, as the XDG convention asks: "data" with HOME=/home/a gives
    // /home/a/.local/share/quillomar.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / kAppFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / kAppFolderName;
    }
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir.");
}

void Open(const std::filesystem::path& root) {
    CreateWritableFolders(root);
    FileDescriptor folder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw InUseError(fmt::format(
            "The game is already running on the data folder {}; close it or choose another with --data-dir.",
            root.string()));
    }
    // The lock lasts as long as this descriptor stays open, so it has to outlive the function.
    lock.emplace(std::move(folder));
    // Made absolute so that a later change of working directory cannot move the data.
    openRoot = std::filesystem::absolute(root);
    // Only after locking, since another instance's temporary files could still be in use.
    Files::RemoveUnfinishedWrites(Root());
    Files::RemoveUnfinishedWrites(FilesPath());
}

void Close() {
    lock.reset();
    openRoot.clear();
}

std::filesystem::path Root() {
    if (!lock) throw std::logic_error("The data folder is not open");
    return openRoot;
}

std::filesystem::path FilesPath() {
    return Root() / kFilesFolderName;
}

}  // namespace DataFolder
