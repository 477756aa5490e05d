#pragma once

#include <filesystem>
#include <stdexcept>

/// The folder that holds everything the game saves. One running game owns it at a time.
namespace DataFolder {

/// `$XDG_DATA_HOME/quillomar`, or the same under `~/.local/share`.
std::filesystem::path DefaultRoot();

/// Another running game holds the folder.
class InUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Creates the folder and locks it. Throws when it cannot be written, or `InUseError` when another instance
/// holds it.
void Open(const std::filesystem::path& root);

/// Releases the lock.
void Close();

/// The folder itself. Throws unless it is open.
std::filesystem::path Root();

/// The sub-folder of the data files, `files/`. Throws unless the folder is open.
std::filesystem::path FilesPath();

}  // namespace DataFolder
