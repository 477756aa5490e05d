#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "foundation/storage/json_utils.h"

/// The data files, all in one flat folder. A missing file is no error; every other failure reaches the
/// caller. An interrupted save leaves the old file, and of two saves the one asked for later stands. The
/// synchronous forms are thread safe.
namespace StorageUtils {

inline constexpr std::string_view kJsonExtension = ".json";
inline constexpr std::string_view kBinaryExtension = ".vusk_binary";

/// Caches the folder's path. Main thread only; has no dependencies.
void InitOnMainThread();
std::string DataPath();
void SetDataPath(std::string path);
/// The file's full path; a character that a file name cannot hold becomes "_".
std::string GetFilename(const std::string& objName, std::string_view ext = kJsonExtension);

void SaveStringSync(const std::string& objJson, const std::string& objName);
/// Makes the text and writes it on the worker thread, after all earlier saves.
Task<> SaveStringAsync(std::function<std::string()> makeText, const std::string& objName);
std::optional<std::string> LoadStringSync(const std::string& objName);
Task<std::optional<std::string>> LoadStringAsync(std::string objName);
void DeleteObjectSync(const std::string& objName);

/// Writes a value that converts to `Json` as "<name>.vusk_binary".
void SaveBinary(const Json& value, const std::string& name);
/// The value in a binary file, or nothing when there is no file; throws when it is damaged.
std::optional<Json> LoadBinaryDocument(const std::string& name);

/// Renames an unreadable file, so that the next save cannot destroy what is left of it. Gives the new path,
/// or nothing when there is no file or it cannot be moved.
std::optional<std::string> KeepAside(const std::string& objName, std::string_view ext);

/// Deletes the folder's files; the cached configuration stays unless `delConfig` is set.
void DeleteAllPersistentDataPathFiles(bool delConfig);

/// Holds `objAccessLock`, when given, around the conversion only.
template <class T>
void SaveObjectSync(const T& obj, const std::string& objName, bool prettify = false,
                    std::mutex* objAccessLock = nullptr) {
    auto lock = objAccessLock ? std::unique_lock(*objAccessLock) : std::unique_lock<std::mutex>();
    const std::string text =
        JsonUtils::SerializeObject(obj, objName, prettify ? Formatting::Indented : Formatting::None);
    lock = {};
    SaveStringSync(text, objName);
}

/// Saves a copy of `obj` and finishes when the file is closed. Quitting does not lose the save.
template <class T>
Task<> SaveObject(T obj, std::string objName, bool prettify = false, bool useWorkerThread = false) {
    const Formatting formatting = prettify ? Formatting::Indented : Formatting::None;
    const std::string sectionName = "JsonUtils.SerializeObjectAsync." + objName;
    const auto section = ProfilingUtils::ProfileSection(sectionName);
    std::function<std::string()> makeText = [=, obj = std::move(obj)] {
        const auto inner = ProfilingUtils::ProfileSection(sectionName + ".Inner", useWorkerThread);
        return JsonUtils::SerializeObject(obj, objName, formatting);
    };
    if (!useWorkerThread) makeText = [text = makeText()] { return text; };
    co_await SaveStringAsync(std::move(makeText), objName);
}

template <class T = Json>
T LoadObjectSync(const std::string& objName, T defaultValue = {}) {
    const std::optional<std::string> text = LoadStringSync(objName);
    return text ? JsonUtils::DeserializeObject<T>(*text, objName) : std::move(defaultValue);
}

template <class T = Json>
Task<T> LoadObject(std::string objName, T defaultValue = {}, bool useWorkerThread = false) {
    std::optional<std::string> text = co_await LoadStringAsync(objName);
    if (!text) co_return defaultValue;
    co_return co_await JsonUtils::DeserializeObjectAsync<T>(std::move(*text), objName, useWorkerThread);
}

/// Nothing when there is no file; throws when it is damaged or holds no `T`.
template <class T>
std::optional<T> LoadBinary(const std::string& name) {
    const std::optional<Json> document = LoadBinaryDocument(name);
    if (!document) return std::nullopt;
    return std::make_optional<T>(document->template get<T>());
}

}  // namespace StorageUtils
