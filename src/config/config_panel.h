#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

class RemoteConfigBase;

/// One row of the developer panel's "Config" page: a toggle for a bool, else a selector over the choices.
struct ConfigPanelEntry {
    std::string key;
    /// The key, and the current value when that is no longer one of the choices.
    std::string label;
    Json current;
    /// As the settings document has them, unconverted.
    std::vector<Json> choices;
};

/// The experiments that a developer can switch, in the order they were filled.
std::vector<ConfigPanelEntry> ConfigPanelEntries(const RemoteConfigBase& engine);

/// Fractional numbers are equal within 0.00001, anything else by its text form.
bool AreConfigValuesEqual(const Json& a, const Json& b);
