/*
 * Maps object names to files in one folder and reads, writes and deletes them. Saves and single
 * deletions, whether run at once or on the worker, end in `ChangeFile`, which takes them one at a
 * time and drops any that a later request for the same path has overtaken. Reads take no part in
 * that numbering. Two locks guard the shared state, one for the folder path and one for the record
 * of changes.
 */
#include "foundation/storage/storage_utils.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "config/remote_config_base.h"
#include "engine/async/worker.h"
#include "foundation/storage/binary_format.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace StorageUtils {
namespace {

std::mutex dataPathLock;
std::string dataPath;

// Changes are numbered when asked for, so that one that waited for the worker cannot undo a later one.
std::atomic<uint64_t> changesAskedFor = 0;
std::mutex changeLock;
// A path not seen yet reads as 0, below every number handed out, since the first is 1.
std::map<std::string, uint64_t> lastChangeByPath;

/// Writes the file, or deletes it when there are no bytes.
void ChangeFile(const std::string& path, std::optional<std::string_view> bytes,
                uint64_t change = ++changesAskedFor) {
    // Held through the write as well, so that no other change can slip in between the comparison
    // and the file operation.
    const std::lock_guard lock(changeLock);
    // If a queued save took 5 and a deletion took 6 and ran first, the save finds 5 < 6 and leaves
    // the file deleted.
    if (change < lastChangeByPath[path]) return;
    if (bytes) {
        Files::WriteAtomically(path, *bytes);
    } else {
        std::filesystem::remove(path);
    }
    // Recorded only after success. A change that throws leaves the old number, so an earlier one
    // still waiting can be written.
    lastChangeByPath[path] = change;
}

bool IsConfigCache(const std::filesystem::path& file) {
    return file == GetFilename(RemoteConfigBase::CachedConfigSettingsStorageName) ||
           file == GetFilename(RemoteConfigBase::StickyConfigValuesStorageName);
}

}  // namespace

void InitOnMainThread() {
    SetDataPath(DataFolder::FilesPath());
}

std::string DataPath() {
    const std::lock_guard lock(dataPathLock);
    // Covers use before `InitOnMainThread`, and a path set to empty.
    if (dataPath.empty()) dataPath = DataFolder::FilesPath();
    return dataPath;
}

void SetDataPath(std::string path) {
    const std::lock_guard lock(dataPathLock);
    dataPath = std::move(path);
}

std::string GetFilename(const std::string& objName, std::string_view ext) {
    std::string name = objName;
    // Keeps the folder flat: "a/b" becomes "a_b.json" instead of a file in a subfolder.
    std::ranges::replace_if(name, [](char c) { return c == '/' || c == '\0'; }, '_');
    return DataPath() + "/" + name.append(ext);
}

void SaveStringSync(const std::string& objJson, const std::string& objName) {
    const auto section =
        ProfilingUtils::ProfileSection("StorageUtils.SaveStringSync.WriteFile." + objName + ".Sync");
    ChangeFile(GetFilename(objName), objJson);
}

Task<> SaveStringAsync(std::function<std::string()> makeText, const std::string& objName) {
    // Path and number are fixed here, on the calling thread, which gives the save its place in the
    // order before it waits. The text is made on the worker before `ChangeFile` takes its lock, so
    // a slow conversion does not hold up other changes.
    return Worker::Await([makeText = std::move(makeText), path = GetFilename(objName),
                          change = ++changesAskedFor] { ChangeFile(path, makeText(), change); });
}

std::optional<std::string> LoadStringSync(const std::string& objName) {
    const std::string path = GetFilename(objName);
    // Checked first so that a missing file returns without opening a profiling section.
    if (!std::filesystem::exists(path)) return std::nullopt;
    const auto section =
        ProfilingUtils::ProfileSection("StorageUtils.LoadStringSync.ReadFile." + objName + ".Sync");
    return Files::Read(path);
}

Task<std::optional<std::string>> LoadStringAsync(std::string objName) {
    const std::string path = GetFilename(objName);
    if (!std::filesystem::exists(path)) co_return std::nullopt;
    const auto section =
        ProfilingUtils::ProfileSection("StorageUtils.LoadStringAsync.ReadFile." + objName + ".Sync");
    co_return co_await Worker::Run([path] { return Files::Read(path); });
}

void DeleteObjectSync(const std::string& objName) {
    ChangeFile(GetFilename(objName), std::nullopt);
}

void SaveBinary(const Json& value, const std::string& name) {
    ChangeFile(GetFilename(name, kBinaryExtension), BinaryFormat::Encode(value));
}

std::optional<Json> LoadBinaryDocument(const std::string& name) {
    const std::optional<std::string> bytes = Files::Read(GetFilename(name, kBinaryExtension));
    if (!bytes) return std::nullopt;
    return std::make_optional<Json>(BinaryFormat::Decode(*bytes));
}

std::optional<std::string> KeepAside(const std::string& objName, std::string_view ext) {
    try {
        return Files::KeepAside(GetFilename(objName, ext)).string();
    } catch (const std::system_error&) {
        // A failed move is reported as nothing; other kinds of exception still reach the caller.
        return std::nullopt;
    }
}

void DeleteAllPersistentDataPathFiles(bool delConfig) {
    Worker::WaitUntilIdle();  // a save still under way would bring its file back
    // Paths are gathered before anything is removed, because whether a directory iterator notices
    // changes made during the walk is unspecified. Subfolders are left alone.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::FilesPath())) {
        if (!entry.is_directory() && (delConfig || !IsConfigCache(entry.path())))
            files.push_back(entry.path());
    }
    for (const std::filesystem::path& file : files) std::filesystem::remove(file);
}

}  // namespace StorageUtils
