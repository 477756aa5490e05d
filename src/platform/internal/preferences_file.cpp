#include "platform/internal/preferences_file.h"

#include <fmt/format.h>

#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/number_text.h"

namespace fs = std::filesystem;

namespace {

fs::path BackupOf(const fs::path& file) {
    return file.string() + ".bak";
}

std::optional<PreferenceValue> FromJson(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_number_integer()) return NumberText::ParseInt(value.dump());
    return std::nullopt;
}

Json ToJson(const PreferenceValue& value) {
    if (const float* number = std::get_if<float>(&value)) return NumberText::Widen(*number);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// One unusable entry is no reason to throw away the others.
std::optional<PreferenceMap> Parse(const std::string& text) {
    const std::optional<Json> document = TryParseJsonText(text);
    if (!document || !document->is_object()) return std::nullopt;
    PreferenceMap values;
    for (const auto& [key, entry] : document->items()) {
        if (auto value = FromJson(entry)) {
            values[key] = std::move(*value);
        } else {
            Log::Warning(fmt::format("Ignoring the preference \"{}\": not a 32-bit number or a text", key));
        }
    }
    return values;
}

PreferenceMap Recover(const fs::path& file) {
    const std::string backupText = Files::Read(BackupOf(file)).value_or("");
    const std::optional<PreferenceMap> backup = Parse(backupText);
    Log::Warning(fmt::format("The saved preferences are damaged and were kept as {}; {}",
                             Files::KeepAside(file).string(),
                             backup ? "using the last good copy" : "starting afresh"));
    // Restored at once, because a missing file means a new player.
    if (backup) Files::WriteAtomically(file, backupText);
    return backup.value_or(PreferenceMap());
}

}  // namespace

namespace PreferencesFile {

PreferenceMap Load(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return {};
    std::optional<PreferenceMap> values = Parse(*text);
    return values ? std::move(*values) : Recover(file);
}

void Save(const fs::path& file, const PreferenceMap& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = ToJson(value);
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    Files::WriteAtomically(file, text);
    Files::WriteAtomically(BackupOf(file), text);
}

}  // namespace PreferencesFile
