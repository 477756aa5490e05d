#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

/// Makes a key relevant only while another key has a certain value. An irrelevant key is still filled, but is
/// left out of experiment reports and the developer panel.
struct RelevantIfAttribute {
    std::string FieldName;
    bool Not = false;
    /// Null for none.
    Json ExpectedValue = {};
    std::optional<std::string> Contains = {};

    /// True when `value`, the value of `FieldName`, keeps the key relevant.
    bool DoesDependencyValueMatch(const Json& value) const;
};

/// Makes a key irrelevant in the edition that it matches.
struct RelevantOnFlavor {
    std::string FlavorName;
    bool Not = false;
    Json ExpectedValue = {};

    bool DoesDependencyValueMatch(const std::string& systemName) const;
};

/// Rules as the key lists write them.
RelevantIfAttribute IfTrue(std::string key);
RelevantIfAttribute IfEquals(std::string key, Json value);
RelevantIfAttribute IfContains(std::string key, std::string text);
