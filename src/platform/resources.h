#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The files shipped with the game. A name never reaches outside the resource folders.
namespace Resources {

/// `share/quillomar` beside the binary or, once installed, one folder up.
std::filesystem::path BuiltInFolder();

/// Names the folder searched first, by file name alone; empty for none. Throws when it is not a folder.
void SetOverrideFolder(const std::filesystem::path& folder);

/// A resource by its path below the built-in folder ("art/hero.svg"), or null.
std::unique_ptr<std::istream> Open(std::string_view path);

/// A text document by its name without extension ("config.android", "levels_main"), or nothing.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Resources
