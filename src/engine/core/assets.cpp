#include "engine/core/assets.h"

#include <utility>

namespace Assets {
namespace {
Reader installedReader;
}

void SetReader(Reader reader) {
    installedReader = std::move(reader);
}

std::optional<std::string> Read(std::string_view name) {
    return installedReader ? installedReader(name) : std::nullopt;
}

}  // namespace Assets
