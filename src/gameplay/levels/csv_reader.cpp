/*
 * Loads a CSV resource and turns each data line into a JSON object keyed by the names on the first
 * line. Fields are split with their quotes still on; names and values lose them later, and values
 * are typed by trial as int, float or text.
 */
#include "gameplay/levels/csv_reader.h"

#include <algorithm>
#include <string>

#include "gameplay/levels/levels_csv.h"
#include "platform/number_text.h"
#include "platform/resources.h"

namespace CSVReader {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view TRIM_CHARS = "\"";

/// A comma separates fields unless it is quoted, which shows in an odd number of quotes after it.
std::vector<std::string> SplitFields(std::string_view line) {
    // In `a,"b,c"` the first comma has two quotes after it and splits; the second has one and
    // stays in its field.
    auto quotesLeft = std::ranges::count(line, kQuote);
    std::vector<std::string> fields(1);
    for (const char character : line) {
        if (character == kQuote) --quotesLeft;
        if (character == ',' && quotesLeft % 2 == 0) {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

std::string Unquoted(std::string field) {
    // For a field of nothing but quotes the search gives `npos`, and `npos + 1` wraps to 0, so the
    // whole field is erased.
    field.erase(field.find_last_not_of(TRIM_CHARS) + 1);
    field.erase(0, field.find_first_not_of(TRIM_CHARS));
    return field;
}

Json ValueOf(const std::string& field) {
    std::string text = Unquoted(field);
    std::erase(text, '\\');
    // Int goes before float so that a whole number such as 3 is stored as an int.
    if (const auto integer = NumberText::ParseInt(text)) return *integer;
    if (const auto number = NumberText::ParseFloat(text)) return NumberText::Widen(*number);
    return text;
}

}  // namespace

std::optional<std::vector<Json>> Read(std::string_view file) {
    const auto text = Resources::LoadText(file);
    if (!text) return std::nullopt;
    const std::vector<std::string_view> lines = SplitCsvLines(*text);
    std::vector<Json> rows;

    const std::vector<std::string> names = SplitFields(lines.front());
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> fields = SplitFields(lines[line]);
        if (fields.front().empty()) continue;
        Json& row = rows.emplace_back(Json::object());
        // A short row simply lacks its last columns, and fields beyond the named columns are
        // dropped.
        for (std::size_t i = 0; i < std::min(names.size(), fields.size()); ++i) {
            row[Unquoted(names[i])] = ValueOf(fields[i]);
        }
    }
    return rows;
}

}  // namespace CSVReader
