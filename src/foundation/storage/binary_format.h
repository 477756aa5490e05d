#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

/// The content of a binary data file: CBOR of the pair [format version, value].
namespace BinaryFormat {

std::string Encode(const Json& value);
/// Throws for bytes that are damaged or of another format version.
Json Decode(std::string_view bytes);

}  // namespace BinaryFormat
