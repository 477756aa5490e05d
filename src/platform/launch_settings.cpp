/*
 * Keeps the launch settings in one JSON object shared by the whole program. `Load` fills it from
 * the built-in resource and then lays the user's file over it key by key, checking each value
 * against the one it replaces. The getters look a key up on each call and fall back when it is
 * absent or of another kind. Errors name the file or key but not the value.
 */
#include "platform/launch_settings.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/json_text.h"
#include "platform/resources.h"

namespace {

// An empty object until `Load`, so that a getter called earlier gives its fallback.
Json settings = Json::object();

// The pointer reaches into `settings` and holds only until the next change there.
const Json* Find(const std::string& key) {
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : &*found;
}

// The parser's own message quotes the text around the fault, which may be a key.
Json ParseObject(const std::string& text, const std::string& fileName) {
    // Malformed text becomes a JSON null, so the one check below refuses it along with arrays and
    // bare values.
    Json document = TryParseJsonText(text).value_or(nullptr);
    if (!document.is_object()) {
        throw std::runtime_error(
            fmt::format("The settings file {} is not a JSON object; correct it.", fileName));
    }
    return document;
}

Json ReadOverrides(const std::filesystem::path& file) {
    std::string reason = "no such file";
    try {
        // The plain `runtime_error` from `ParseObject` passes the handler below, so a file that
        // was read but is malformed keeps its own message.
        if (const auto text = Files::ReadNamedByUser(file)) return ParseObject(*text, file.string());
    } catch (const std::system_error& error) {
        reason = error.code().message();
    }
    throw std::runtime_error(fmt::format(
        "Cannot read the settings file {} ({}); check the path after --settings.", file.string(), reason));
}

void CheckOverride(const std::string& key, const Json& value) {
    const Json* builtIn = Find(key);
    // All numbers share the type name "number", so 2.5 may replace 3, while "3" may not. A key
    // without a built-in value may be of any kind. The `string_view` makes this compare the text
    // and not the pointers.
    if (builtIn && std::string_view(builtIn->type_name()) != value.type_name()) {
        throw std::runtime_error(fmt::format("The setting \"{}\" must be a {}; correct the settings file.",
                                             key, builtIn->type_name()));
    }
    // An empty host is allowed and means unset.
    const std::string host = key.ends_with("_host") && value.is_string() ? value.get<std::string>() : "";
    if (!host.empty() && !Http::IsWebAddress(host)) {
        throw std::runtime_error(fmt::format(
            "The setting \"{}\" must begin with http:// or https://; correct the settings file.", key));
    }
}

}  // namespace

namespace LaunchSettings {

void Load(const std::filesystem::path& overrides) {
    const auto builtIn = Resources::LoadText("launch_settings");
    if (!builtIn) {
        throw std::runtime_error(
            fmt::format("The game's resources are missing from {}; build or install it again.",
                        Resources::BuiltInFolder().string()));
    }
    // In place before the overrides, because `CheckOverride` looks up the built-in kinds here.
    settings = ParseObject(*builtIn, "launch_settings.json");
    if (overrides.empty()) return;

    const Json changes = ReadOverrides(overrides);
    for (const auto& [key, value] : changes.items()) {
        // A null leaves the built-in value as it is.
        if (value.is_null()) continue;
        CheckOverride(key, value);
        settings[key] = value;
    }
}

std::string Text(const std::string& key, const std::string& fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

bool Flag(const std::string& key, bool fallback) {
    const Json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string Host(const std::string& key) {
    // Every trailing slash goes, so a caller can append a path that begins with one.
    std::string host = Text(key);
    while (host.ends_with('/')) host.pop_back();
    return host;
}

void Set(const std::string& key, Json value) {
    // Unlike an override, the value is not checked: one of another kind makes the getters give
    // their fallback.
    settings[key] = std::move(value);
}

}  // namespace LaunchSettings
