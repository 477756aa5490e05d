#pragma once

#include <string>

#include "engine/core/json.h"

/// Turns records into property bags. A record lists its public members in its `to_json` function.
namespace TypeExtensions {

/// A member's own text form: text without its quotes, a bool as "True" or "False".
std::string TextOf(const Json& value);

/// The record's members by name, in declaration order. Throws for a value that is no record.
Json ObjectPublicFieldsToDict(const Json& obj);
/// The same for computed members, which `to_json` lists like fields.
Json ObjectPublicPropertiesToDict(const Json& obj);
/// "name=value" for each member that is not null, joined with "&". Only the values are escaped.
std::string ObjectPublicFieldsToQueryString(const Json& obj);

}  // namespace TypeExtensions
