#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct TimedDash {
    Cell dir = Direction::kNone;
    /// Sixtieths of a second of game time from the moment that the level is ready.
    int frame = 0;

    bool operator==(const TimedDash&) const = default;
};

/// The key presses that win a level with every dot and star. As text: "U150 R181 D215".
using Solution = std::vector<TimedDash>;
/// By level number, counted from 1.
using Solutions = std::map<int, Solution>;

/// The solutions of the main sheet, from the root of the repository.
inline constexpr char kSolutionsFile[] = "tests/levels/solutions.txt";

/// 'U', 'R', 'D' or 'L'.
char LetterOf(Cell dir);
std::string LettersOf(const Solution& solution);

std::string FormatSolution(const Solution& solution);
/// Throws when a word is not a letter and a frame, or the frames do not rise.
Solution ParseSolution(std::string_view text);

/// A missing file holds none; a malformed one throws.
Solutions LoadSolutions(const std::filesystem::path& file = kSolutionsFile);
void SaveSolutions(const Solutions& solutions, const std::filesystem::path& file);
