/*
 * Cuts CSV text into lines and gathers the lines under each header into a raw level.
 */
#include "gameplay/levels/levels_csv.h"

#include <algorithm>

#include "foundation/helpers/string_extensions.h"

std::vector<std::string_view> SplitCsvLines(std::string_view text) {
    const std::vector<std::string> breaks = StringExtensions::Split(LINE_SPLIT_RE, "|");
    const auto comesNext = [&text](const std::string& lineBreak) { return text.starts_with(lineBreak); };
    std::vector<std::string_view> lines;
    for (;;) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        if (text.empty()) return lines;
        // The text starts with a break here, so a match is certain. Trying the pairs first makes
        // "a\r\nb" two lines, not three; a break at the very end yields a last empty line.
        text.remove_prefix(std::ranges::find_if(breaks, comesNext)->size());
    }
}

LevelsDocument ParseLevelsCsv(std::string_view text) {
    // The line views point into this copy, so it has to outlive the loop.
    std::string unquoted(text);
    std::erase(unquoted, '"');

    LevelsDocument document;
    RawLevelData* level = nullptr;
    for (const std::string_view line : SplitCsvLines(unquoted)) {
        if (line.starts_with('L')) {
            level = &document.regular.emplace_back();
        } else if (line.starts_with('N')) {
            level = &document.special.emplace_back();
        } else if (level) {
            level->data.push_back(StringExtensions::Split(line, ","));
        }
    }
    return document;
}
