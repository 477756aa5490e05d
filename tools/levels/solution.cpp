/*
 * Converts solutions between dashes in memory and lines of text, one line to a level, with the
 * level number before a colon. Saving and loading use the same letter table and word format, so
 * what one writes the other can read. Malformed text throws instead of being skipped.
 */
#include "levels/solution.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "foundation/helpers/string_extensions.h"
#include "levels/board.h"
#include "platform/files.h"

namespace {

/// In the order of `kFourWays`.
constexpr std::string_view kLetters = "URDL";
// Begins with '#', so that loading passes over it.
constexpr std::string_view kHeading =
    "# Written by `quillomar-levels record`; see docs/levels.md. Level, then each key and its frame.\n";

}  // namespace

char LetterOf(Cell dir) {
    // A direction that is not among the four gives the index one past the end, which becomes '-'.
    const size_t index = std::ranges::find(kFourWays, dir) - kFourWays.begin();
    return index < kLetters.size() ? kLetters[index] : '-';
}

std::string LettersOf(const Solution& solution) {
    std::string letters;
    for (const TimedDash& dash : solution) letters += LetterOf(dash.dir);
    return letters;
}

std::string FormatSolution(const Solution& solution) {
    std::string text;
    for (const auto& [dir, frame] : solution)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", LetterOf(dir), frame);
    return text;
}

Solution ParseSolution(std::string_view text) {
    Solution solution;
    for (const std::string& word : StringExtensions::Split(text, " ", true)) {
        const size_t way = kLetters.find(word.front());
        const auto frame = StringExtensions::ToInt(word.substr(1));
        // Frames must rise strictly: "U150 R150" is refused, as is "U150 R149". The first dash has
        // none before it to compare with.
        if (way == kLetters.npos || !frame || (!solution.empty() && *frame <= solution.back().frame)) {
            throw std::runtime_error(fmt::format("bad dash \"{}\" in a solution", word));
        }
        solution.push_back({kFourWays[way], *frame});
    }
    return solution;
}

Solutions LoadSolutions(const std::filesystem::path& file) {
    Solutions solutions;
    for (const std::string& line : StringExtensions::Split(Files::Read(file).value_or(""), "\r\n", true)) {
        if (line.starts_with('#')) continue;
        const auto parts = StringExtensions::SplitOnce(line, ':');
        const auto number = StringExtensions::ToInt(parts.front());
        if (!number || parts.size() < 2)
            throw std::runtime_error(fmt::format("bad line \"{}\" in {}", line, file.string()));
        // If a level number occurs twice, the later line replaces the earlier one.
        solutions[*number] = ParseSolution(parts.back());
    }
    return solutions;
}

void SaveSolutions(const Solutions& solutions, const std::filesystem::path& file) {
    std::string text(kHeading);
    // The map is ordered, so the lines come out by rising level number.
    for (const auto& [number, solution] : solutions)
        text += fmt::format("{}: {}\n", number, FormatSolution(solution));
    Files::WriteAtomically(std::filesystem::absolute(file), text);
}
