/*
 * Looks resources up in the override folder, when one is set, and then in the built-in folder.
 * `Open` and `LoadText` both turn away a name that could lead outside before they touch the disk.
 * A missing file moves the search on, but one that `Open` finds and cannot open ends it with an
 * exception.
 */
#include "platform/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTextFolders[] = {"config", "levels"};
constexpr const char* kTextExtensions[] = {".json", ".csv", ".txt"};

fs::path overrideFolder;

// An absolute name is refused because joining it to a folder with `/` would discard the folder.
// The parts are compared whole, so "a..b" passes and "art/../x" does not.
bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool IsFile(const fs::path& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::unique_ptr<std::istream> OpenIfFile(const fs::path& path) {
    if (!IsFile(path)) return nullptr;
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) throw std::system_error(errno, std::generic_category(), "Cannot read " + path.string());
    return file;
}

std::optional<std::string> ReadWithTextExtension(const fs::path& stem) {
    for (const char* extension : kTextExtensions) {
        // The extension is appended as text because `replace_extension` would turn
        // "config.android" into "config.json".
        if (const fs::path path = stem.string() + extension; IsFile(path)) return Files::Read(path);
    }
    return std::nullopt;
}

}  // namespace

namespace Resources {

fs::path BuiltInFolder() {
    static const fs::path folder = [] {
        // Worked out on the first call and then kept. A binary in `/opt/bin` gives
        // `/opt/bin/share/quillomar` if that folder exists, otherwise `/opt/share/quillomar`.
        const fs::path binaryFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path inBuildTree = binaryFolder / "share/quillomar";
        return fs::is_directory(inBuildTree) ? inBuildTree : binaryFolder.parent_path() / "share/quillomar";
    }();
    return folder;
}

void SetOverrideFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!folder.empty() && !fs::is_directory(folder, ignored)) {
        throw std::runtime_error(
            fmt::format("{} is not a folder; check the path after --resources.", folder.string()));
    }
    overrideFolder = folder;
}

std::unique_ptr<std::istream> Open(std::string_view path) {
    if (!StaysInside(path)) return nullptr;
    if (!overrideFolder.empty()) {
        // "art/hero.svg" is sought here as plain "hero.svg".
        if (auto file = OpenIfFile(overrideFolder / fs::path(path).filename())) return file;
    }
    return OpenIfFile(BuiltInFolder() / path);
}

std::optional<std::string> LoadText(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    if (!overrideFolder.empty()) {
        if (auto text = ReadWithTextExtension(overrideFolder / fs::path(name).filename())) return text;
    }
    // The order decides between equal names: "config" comes before "levels", and within a folder
    // ".json" comes first.
    for (const char* folder : kTextFolders) {
        if (auto text = ReadWithTextExtension(BuiltInFolder() / folder / name)) return text;
    }
    return std::nullopt;
}

}  // namespace Resources
