#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Where the engine gets art, fonts and sounds from; the platform says how.
namespace Assets {

using Opener = std::function<std::unique_ptr<std::istream>(std::string_view name)>;

void SetOpener(Opener opener);

/// The bytes of a resource such as "art/hero/idle.svg", or nothing when there is none.
std::optional<std::string> Read(std::string_view name);
/// For a resource that is read piece by piece; null when there is none.
std::unique_ptr<std::istream> Open(std::string_view name);

}  // namespace Assets
