#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes, usable on any thread. Failures throw `std::system_error`.
namespace Files {

/// All bytes of the file, or nothing when it does not exist. Anything but a regular file, such as a FIFO or a
/// device, throws at once.
std::optional<std::string> Read(const std::filesystem::path& path);
/// The same for a file that the user named, which may also be a pipe such as `<(command)`: it is read until
/// its writer closes it.
std::optional<std::string> ReadNamedByUser(const std::filesystem::path& path);

/// Replaces the file so that a crash or a power cut leaves either the old content or the new, and the new
/// once it has returned.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Brings the folder's names to the disk, so that a rename into it survives a power cut.
void SyncFolder(const std::filesystem::path& folder);

/// Deletes the temporary files of writes that a crash cut short. Nobody may be writing to the folder.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Renames a damaged file to a free name beside it, and gives that name.
std::filesystem::path KeepAside(const std::filesystem::path& path);
/// Copies a damaged file to such a name, for one that stays in use, and gives that name.
std::filesystem::path CopyAside(const std::filesystem::path& path);

}  // namespace Files
