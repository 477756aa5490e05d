/*
 * Lists the experiments for the developer page by joining the selected values with the settings of
 * the same key, and supplies the comparison that tells whether a selected value is still on offer.
 */
#include "config/config_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/config_value.h"
#include "config/remote_config_base.h"

namespace {

constexpr float kFloatTolerance = 0.00001f;

}  // namespace

std::vector<ConfigPanelEntry> ConfigPanelEntries(const RemoteConfigBase& engine) {
    std::vector<ConfigPanelEntry> entries;
    for (const auto& [key, current] : engine.SelectedExperimentValues().items()) {
        const auto setting = engine.PropSettings().find(key);
        // An experiment may be named after no key in settings from elsewhere.
        if (setting == engine.PropSettings().end()) continue;
        if (setting->second.IsIrrelevant || key.starts_with("control")) continue;

        ConfigPanelEntry entry{key, key, current, {}};
        for (const PropValueSetting& candidate : setting->second.propValueSettings) {
            entry.choices.push_back(candidate.value);
        }
        const bool known = std::ranges::any_of(entry.choices, [&entry](const Json& choice) {
            return AreConfigValuesEqual(choice, entry.current);
        });
        // One choice that is already current leaves nothing to switch. If the current value was
        // removed, even a single choice is worth a row.
        if (known && entry.choices.size() <= 1) continue;
        if (!known) entry.label += fmt::format("\n(removed val: {})", ConfigValue::ToText(current));
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool AreConfigValuesEqual(const Json& a, const Json& b) {
    // Null equals only null; it is settled here so that it never reaches the text comparison.
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    // 0.5 and 0.500001 are equal here. An integer against a fraction is compared as text.
    if (a.is_number_float() && b.is_number_float())
        return std::abs(a.get<float>() - b.get<float>()) < kFloatTolerance;
    return ConfigValue::ToText(a) == ConfigValue::ToText(b);
}
