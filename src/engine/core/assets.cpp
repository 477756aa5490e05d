/*
 * Passes resource requests to a single installed opener. Read drains the stream that Open returns,
 * and until an opener is set both report that there is no such resource.
 */
#include "engine/core/assets.h"

#include <istream>
#include <sstream>
#include <utility>

namespace Assets {
namespace {
Opener installedOpener;
}

void SetOpener(Opener opener) {
    installedOpener = std::move(opener);
}

std::optional<std::string> Read(std::string_view name) {
    const auto file = Open(name);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file->rdbuf();
    return std::move(bytes).str();
}

std::unique_ptr<std::istream> Open(std::string_view name) {
    return installedOpener ? installedOpener(name) : nullptr;
}

}  // namespace Assets
