#pragma once

#include <string>
#include <utility>

#include "engine/core/json.h"
#include "foundation/async/async_utils.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "platform/json_text.h"

enum class Formatting { None, Indented };

/// Converts between values and JSON text, on any thread. `name` only names the profiling sections. A type
/// chooses its own form, such as an enumeration by name, through its `to_json` and `from_json` functions.
namespace JsonUtils {

template <class T>
std::string SerializeObject(const T& obj, const std::string& name, Formatting formatting = Formatting::None) {
    const auto section = ProfilingUtils::ProfileSection("JsonUtils.SerializeObject." + name + ".Sync");
    const int indent = formatting == Formatting::Indented ? 2 : -1;
    return Json(obj).dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// Throws when the text is malformed or does not convert.
template <class T = Json>
T DeserializeObject(const std::string& json, const std::string& name) {
    const auto section = ProfilingUtils::ProfileSection("JsonUtils.DeserializeObject." + name + ".Sync");
    return ParseJsonText(json).template get<T>();
}

/// Converts a copy of `obj`, on the worker thread when asked to.
template <class T>
Task<std::string> SerializeObjectAsync(T obj, const std::string& name,
                                       Formatting formatting = Formatting::None,
                                       bool useWorkerThread = false) {
    return AsyncUtils::RunOnThreadPool(
        [obj = std::move(obj), name, formatting] { return SerializeObject(obj, name, formatting); },
        useWorkerThread, "JsonUtils.SerializeObjectAsync." + name);
}

template <class T = Json>
Task<T> DeserializeObjectAsync(std::string json, const std::string& name, bool useWorkerThread = false) {
    return AsyncUtils::RunOnThreadPool(
        [json = std::move(json), name] { return DeserializeObject<T>(json, name); }, useWorkerThread,
        "JsonUtils.DeserializeObjectAsync." + name);
}

}  // namespace JsonUtils
