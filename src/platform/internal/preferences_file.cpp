#include "platform/internal/preferences_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
    if (value.is_number_integer()) {
        if (const std::optional<int> whole = NumberText::ParseInt(value.dump())) return *whole;
    }
    // A whole number beyond 32 bits is kept too, as the float nearest to it, so that a getter can tell that
    // it does not read and turn to the copy.
    if (value.is_number()) {
        const float number = value.get<float>();
        if (std::isfinite(number)) return number;
    }
    return std::nullopt;
}

/// The file holds numbers and texts alone; anything else there was never written by a preference. That
/// includes a null, which earlier versions wrote for a float that was not finite.
bool IsPreferenceKind(const Json& value) {
    return value.is_number() || value.is_string();
}

/// Each entry that a preference can hold; the others are logged.
PreferenceMap ValuesOf(const Json& document) {
    PreferenceMap values;
    for (const auto& [key, entry] : document.items()) {
        if (auto value = FromJson(entry)) {
            values[key] = std::move(*value);
        } else {
            Log::Warning(fmt::format(
                "Ignoring the preference \"{}\": beyond a float's range, or no number or text", key));
        }
    }
    return values;
}

Json ToJson(const PreferenceValue& value) {
    if (const float* number = std::get_if<float>(&value)) return NumberText::Widen(*number);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

/// Nothing when the file is damaged, or something else has taken its name.
std::optional<PreferenceMap> Read(const fs::path& file) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    return PreferencesFile::Parse(Files::Read(file).value_or(""));
}

/// The values that read in the damaged file, or else in its damaged copy; nothing when neither has any.
std::optional<PreferenceMap> Salvage(const fs::path& file) {
    for (const fs::path& source : {file, BackupOf(file)}) {
        if (!fs::is_regular_file(source)) continue;
        std::optional<PreferenceMap> values = PreferencesFile::Salvage(Files::Read(source).value_or(""));
        if (values && !values->empty()) return values;
    }
    return std::nullopt;
}

PreferenceMap Recover(const fs::path& file) {
    std::optional<PreferenceMap> values = Read(BackupOf(file));
    const char* outcome = "using the last good copy";
    if (!values && (values = Salvage(file))) {
        outcome = "keeping the values that read";
        // They take the copy's place, so that the restore below puts them in one rename. Should that fail,
        // the damaged file stays, to be read the same way at the next start.
        try {
            Files::WriteAtomically(BackupOf(file), PreferencesFile::Format(*values));
        } catch (const std::exception& error) {
            Log::Warning(
                fmt::format("The saved preferences are damaged; keeping the values that read, and the "
                            "file until they can be saved: {}",
                            error.what()));
            return *values;
        }
    }
    Log::Warning(fmt::format("The saved preferences are damaged and were kept as {}; {}",
                             Files::KeepAside(file).string(), values ? outcome : "starting afresh"));
    if (!values) return {};
    // Restored at once, because a missing file means a new player. Renaming works on a full disk too.
    fs::rename(BackupOf(file), file);
    Log::Guarded([&] { Files::SyncFolder(file.parent_path()); });
    Log::Guarded([&] { Files::WriteAtomically(BackupOf(file), PreferencesFile::Format(*values)); });
    return *values;
}

}  // namespace

namespace PreferencesFile {

std::optional<PreferenceMap> Parse(std::string_view text) {
    const std::optional<Json> document = TryParseJsonText(text);
    if (!document || !document->is_object()) return std::nullopt;
    if (!std::all_of(document->begin(), document->end(), IsPreferenceKind)) return std::nullopt;
    return ValuesOf(*document);
}

std::optional<PreferenceMap> Salvage(std::string_view text) {
    const std::optional<Json> document = TryParseJsonText(text);
    if (!document || !document->is_object()) return std::nullopt;
    return ValuesOf(*document);
}

std::string Format(const PreferenceMap& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        // JSON would have a null for it, and so no longer be a file of preferences.
        if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) continue;
        document[key] = ToJson(value);
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

PreferenceMap Load(const fs::path& file) {
    // It could never be replaced, and every save would fail.
    if (const fs::path backup = BackupOf(file); fs::is_directory(backup)) {
        Log::Warning("A folder in place of the preferences' copy was kept as " +
                     Files::KeepAside(backup).string());
    }
    if (!fs::exists(file)) return {};
    std::optional<PreferenceMap> values = Read(file);
    return values ? std::move(*values) : Recover(file);
}

std::optional<PreferenceMap> ReadCopy(const fs::path& file) {
    return Read(BackupOf(file));
}

void Save(const fs::path& file, const PreferenceMap& values) {
    const std::string text = Format(values);
    Files::WriteAtomically(file, text);
    Files::WriteAtomically(BackupOf(file), text);
}

}  // namespace PreferencesFile
