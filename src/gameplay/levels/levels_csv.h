#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// One level of a levels CSV, not yet decoded.
struct RawLevelData {
    /// The rows from the top; a row is its cell codes from the left.
    std::vector<std::vector<std::string>> data;

    /// Calls `visit(code, cell)` in reading order. Column c of row r is the cell (c, -r).
    template <class Visit>
    void ForEachCode(Visit visit) const {
        int y = 0;
        for (const auto& row : data) {
            int x = 0;
            for (const std::string& code : row) visit(code, Cell{x++, y});
            --y;
        }
    }
};

/// The levels of a levels CSV, in document order.
struct LevelsDocument {
    /// Opened by a line that begins with "L".
    std::vector<RawLevelData> regular;
    /// Opened by a line that begins with "N".
    std::vector<RawLevelData> special;
};

/// The line breaks of a CSV text, as alternatives that are tried in this order.
inline constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";

/// The lines of the text, which they refer into; the empty text is one empty line.
std::vector<std::string_view> SplitCsvLines(std::string_view text);

/// Splits any text into levels; double quotes and the lines before the first header count for nothing.
LevelsDocument ParseLevelsCsv(std::string_view text);
