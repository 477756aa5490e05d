#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.h"

/// Parses JSON that came from a file or a server. Throws when it is malformed, or nested so deeply that
/// copying or printing it would overflow the stack.
Json ParseJsonText(std::string_view text);

/// As `ParseJsonText`, giving nothing in place of the exception.
std::optional<Json> TryParseJsonText(std::string_view text);
