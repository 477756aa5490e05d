#include "platform/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTextFolders[] = {"config", "levels"};
constexpr const char* kTextExtensions[] = {".json", ".csv", ".txt"};

fs::path overrideFolder;

bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<std::string> ReadIfFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) ? Files::Read(path) : std::nullopt;
}

std::optional<std::string> ReadWithTextExtension(const fs::path& stem) {
    for (const char* extension : kTextExtensions) {
        if (auto text = ReadIfFile(stem.string() + extension)) return text;
    }
    return std::nullopt;
}

}  // namespace

namespace Resources {

fs::path BuiltInFolder() {
    static const fs::path folder = [] {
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

std::optional<std::string> Read(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    if (!overrideFolder.empty()) {
        if (auto bytes = ReadIfFile(overrideFolder / fs::path(path).filename())) return bytes;
    }
    return ReadIfFile(BuiltInFolder() / path);
}

std::optional<std::string> LoadText(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    if (!overrideFolder.empty()) {
        if (auto text = ReadWithTextExtension(overrideFolder / fs::path(name).filename())) return text;
    }
    for (const char* folder : kTextFolders) {
        if (auto text = ReadWithTextExtension(BuiltInFolder() / folder / name)) return text;
    }
    return std::nullopt;
}

}  // namespace Resources
