// The preferences file. What is accepted must survive the next save, and any text may be taken for a date.

#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "foundation/time/date_time.h"
#include "fuzz.h"
#include "platform/internal/preferences_file.h"
#include "platform/number_text.h"

void Fuzz(std::string_view input) {
    const std::optional<PreferenceMap> values = PreferencesFile::Parse(input);
    if (!values) return;
    Require(PreferencesFile::Parse(PreferencesFile::Format(*values)) == values);

    for (const auto& [key, value] : *values) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text) continue;
        const std::optional<int64_t> number = NumberText::ParseLong(*text);
        const std::optional<DateTime> date = number ? DateTime::FromBinary(*number) : DateTime::Parse(*text);
        if (date) Require(std::isfinite(DateTime::Now().SecondsSince(*date)) && !date->ToString().empty());
    }
}
