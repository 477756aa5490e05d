#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

/// The preferences on disk: one flat JSON object, with a second copy beside it to recover from.
namespace PreferencesFile {

/// Nothing when the text is no JSON object of numbers and texts. A whole number beyond 32 bits is held as a
/// float. A number beyond a float's range is left out, and is no reason to throw away the others.
std::optional<PreferenceMap> Parse(std::string_view text);
/// The entries that a preference can hold, whatever else the JSON object holds beside them. Nothing when the
/// text is no JSON object.
std::optional<PreferenceMap> Salvage(std::string_view text);
/// Leaves out the floats that JSON has no number for.
std::string Format(const PreferenceMap& values);

/// Empty when the file is missing. A damaged file is renamed, and restored from its copy when that is sound,
/// or else from the values that read in either.
PreferenceMap Load(const std::filesystem::path& file);

/// The values of the file's copy, when it is sound.
std::optional<PreferenceMap> ReadCopy(const std::filesystem::path& file);

/// Replaces the file and then its copy. Usable on any thread; throws when the disk refuses.
void Save(const std::filesystem::path& file, const PreferenceMap& values);

}  // namespace PreferencesFile
