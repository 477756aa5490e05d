// The preferences file. What is accepted or kept of it must survive the next save, and any text may be taken
// for a date.

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "foundation/time/date_time.h"
#include "fuzz.h"
#include "platform/internal/preferences_file.h"
#include "platform/number_text.h"

void Fuzz(std::string_view input) {
    // What is kept of a damaged file is saved as a sound one.
    if (const std::optional<PreferenceMap> kept = PreferencesFile::Salvage(input))
        Require(PreferencesFile::Parse(PreferencesFile::Format(*kept)) == kept);

    const std::optional<PreferenceMap> values = PreferencesFile::Parse(input);
    if (!values) return;
    Require(PreferencesFile::Parse(PreferencesFile::Format(*values)) == values);
    Require(PreferencesFile::Salvage(input) == values);

    for (const auto& [key, value] : *values) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text) continue;
        const std::optional<int64_t> number = NumberText::ParseLong(*text);
        const std::optional<DateTime> date = number ? DateTime::FromBinary(*number) : DateTime::Parse(*text);
        if (date) Require(std::isfinite(DateTime::Now().SecondsSince(*date)) && !date->ToString().empty());
    }
}
