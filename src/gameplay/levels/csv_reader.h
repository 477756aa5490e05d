#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

/// Reads tables whose first line names the columns.
namespace CSVReader {

/// The rows of a built-in text resource, each an object from column name to int, float or text; nothing when
/// there is no such resource. A row whose first field is empty is skipped.
std::optional<std::vector<Json>> Read(std::string_view file);

}  // namespace CSVReader
