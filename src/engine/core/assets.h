#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Where the engine gets art, fonts and sounds from; the platform says how.
namespace Assets {

using Reader = std::function<std::optional<std::string>(std::string_view name)>;

void SetReader(Reader reader);

/// The bytes of a resource such as "art/hero/idle.svg", or nothing when there is none.
std::optional<std::string> Read(std::string_view name);

}  // namespace Assets
