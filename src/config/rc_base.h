#pragma once

#include <string>

#include "config/config_base.h"
#include "engine/core/json.h"

/// The active configuration, for code that does not know the edition's `Config`.
namespace RCBase {

/// The live configuration object. Throws when there is none.
ConfigBase& conf();

/// The live configuration object, or null before the start-up has built one.
ConfigBase* TryConf();

/// A key's current value by name; an unknown name is reported and gives null.
Json GetValue(const std::string& fieldName);

/// Changes a key at once and makes the value sticky.
void SetValue(const std::string& key, const Json& value);

}  // namespace RCBase
