#include "gameplay/levels/levels_csv.h"

#include "foundation/helpers/string_extensions.h"

namespace {

/// Takes the first line off the text, with its break: CR LF, LF CR, LF or CR. False when it was the last.
bool TakeLine(std::string_view& text, std::string_view& line) {
    const size_t end = text.find_first_of("\r\n");
    line = text.substr(0, end);
    if (end == std::string_view::npos) return false;
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    return true;
}

}  // namespace

LevelsDocument ParseLevelsCsv(std::string_view text) {
    std::string unquoted(text);
    std::erase(unquoted, '"');

    LevelsDocument document;
    RawLevelData* level = nullptr;
    std::string_view rest = unquoted;
    std::string_view line;
    for (bool more = true; more;) {
        more = TakeLine(rest, line);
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
