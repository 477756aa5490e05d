/*
 * Builds the warnings for configuration keys that scene content cannot use and sends them to
 * analytics. Nothing is thrown, so the caller carries on with its fallback.
 */
#include "config/bound/config_property_ref.h"

#include <fmt/format.h>

#include "config/config_value.h"
#include "services/analytics/vantrel_analytics.h"

void ConfigPropertyRef::WarnUnusable(const Json& value, const Json& fallback) const {
    // Null means the key gave no value and is reported as missing; any other value that gets here
    // has the wrong type, and the message shows it.
    WarnOfConfigBinding(
        value.is_null() ? "ab.missing_variant" : "ab.wrong_type",
        fmt::format("conf_key: {}, configVal: {}{}. Choosing {}", SerializedName, ConfigValue::ToText(value),
                    value.is_null() ? " not found in Variants" : "", ConfigValue::ToText(fallback)));
}

void WarnOfConfigBinding(const std::string& eventName, const std::string& message) {
    VantrelAnalytics::Warn(eventName, {{"message", message}});
}
