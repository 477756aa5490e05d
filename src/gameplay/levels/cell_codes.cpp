/*
 * Translates the text code of one cell into its tiles and into entries of the level layout.
 * DecodeCell works out floor, item and wall from the code alone, checks the level's bounds, and
 * then lets AddFixtures and AddDangers record the entities. One code can give both: "<>d" is a
 * floor with a dot and a horizontal flyer. A chaser or snake and its trigger stand in different
 * cells and meet in the record of their shared number, whichever is decoded first.
 */
#include "gameplay/levels/cell_codes.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "foundation/helpers/string_extensions.h"

namespace {

using Codes = std::initializer_list<std::string_view>;

constexpr int kDefaultBombSpread = 3;

bool IsOneOf(std::string_view code, Codes codes) {
    return std::ranges::find(codes, code) != codes.end();
}

bool BeginsWithOneOf(std::string_view code, Codes prefixes) {
    return std::ranges::any_of(prefixes,
                               [code](std::string_view prefix) { return code.starts_with(prefix); });
}

// Drops every occurrence of the word, not just a leading one: "eb4-2" without "eb" is "4-2".
std::string Without(std::string_view code, std::string_view word) {
    std::string rest;
    for (size_t at; (at = code.find(word)) != std::string_view::npos; code.remove_prefix(at + word.size())) {
        rest += code.substr(0, at);
    }
    return rest.append(code);
}

/// The number of a code that has this prefix.
std::optional<int> KeyAfter(std::string_view prefix, std::string_view code) {
    if (!code.starts_with(prefix)) return std::nullopt;
    return StringExtensions::ToInt(Without(code, prefix));
}

std::optional<Cell> DirectionOf(char arrow) {
    switch (arrow) {
        case '^':
            return Direction::kUp;
        case '/':
            return Direction::kDown;
        case '>':
            return Direction::kRight;
        case '<':
            return Direction::kLeft;
        default:
            return std::nullopt;
    }
}

bool MarksFloor(std::string_view code) {
    // The first list matches whole codes, the second prefixes. "s" must match whole, or the snake
    // start "sp3>" would get a floor too.
    return IsOneOf(code, {"f", "d", "s", "g", "p", "X"}) ||
           BeginsWithOneOf(code, {"O", "<>", "^", "eb", "ef", "b", "ec", "T", "m", "st"});
}

CellTiles::Item ItemOf(std::string_view code) {
    using enum CellTiles::Item;
    // A flyer's cell holds a dot only with the "d" suffix, while droppers and the triggers of
    // chasers and snakes have one in any case.
    if (IsOneOf(code, {"d", "<>d", "^d"}) || BeginsWithOneOf(code, {"eb", "ect", "st"})) return Dot;
    if (code == "s") return Star;
    if (code == "g") return Goal;
    if (code == "b") return Bubble;
    if (code == "b1") return OneWayBlocker;
    if (code == "bt") return TempBlocker;
    return code.starts_with('T') ? Portal : None;
}

CellTiles::Wall WallOf(std::string_view code) {
    using enum CellTiles::Wall;
    if (code == "w") return Inner;
    if (code == "ew") return Deadly;
    return code == "es" ? Trap : None;
}

void AddDirectedSprings(LevelLayout& layout, std::string_view code, Cell cell) {
    for (const char vertical : {'^', '/'}) {
        for (const char horizontal : {'>', '<'}) {
            // Each pair of a vertical and a horizontal arrow in the code makes one spring, so
            // "O^>" gives the upper right corner and "O^/>" both right corners. A plain "O" has no
            // arrows and adds none here.
            if (code.find(vertical) == code.npos || code.find(horizontal) == code.npos) continue;
            layout.DirSprings.push_back({cell, *DirectionOf(vertical) + *DirectionOf(horizontal)});
        }
    }
}

/// "eb4" is four droppers; "eb4-2" puts them two cells apart.
void AddBombDroppers(LevelLayout& layout, std::string_view code, Cell cell) {
    const auto parts = StringExtensions::Split(Without(code, "eb"), "-");
    const auto amount = StringExtensions::ToInt(parts.front());
    if (!amount) return;
    // "eb4" has no second part and takes the default spread; "eb4-2" splits into "4" and "2".
    const auto spread = parts.size() > 1 ? StringExtensions::ToInt(parts[1]) : kDefaultBombSpread;
    if (!spread) throw CellCodeError(code, cell, "the spread is not a whole number");
    // Both limits are inclusive: "eb100-100" passes and "eb101" throws.
    if (*amount > kMaxBombDroppers || *spread > kMaxBombSpread) {
        throw CellCodeError(code, cell,
                            fmt::format("at most {} droppers may stand at most {} cells apart",
                                        kMaxBombDroppers, kMaxBombSpread));
    }
    layout.BombDropEnemies.push_back({cell, *amount, *spread});
}

/// "sp3>2" starts snake 3 to the right, through two walls.
void AddSnakeStart(LevelLayout& layout, std::string_view code, Cell cell) {
    std::string rest = Without(code, "sp");
    int walls = 0;
    // The code is read from its end. "sp3>2" loses "2" as the wall count, then ">" as the
    // direction, and leaves "3" as the key. Only one digit counts as walls, and without it the
    // count is 0.
    if (!rest.empty() && rest.back() >= '0' && rest.back() <= '9') {
        walls = rest.back() - '0';
        rest.pop_back();
    }
    // "sp3" ends up here, because its only digit has been taken as the wall count.
    if (rest.empty()) throw CellCodeError(code, cell, "a snake needs a number and a direction");
    const Cell direction = DirectionOf(rest.back()).value_or(Direction::kUp);
    rest.pop_back();

    const auto key = StringExtensions::ToInt(rest);
    if (!key) return;
    // Only the start's fields are written, so a trigger already entered by "st" with the same
    // number is kept.
    EnemyPositionTriggerData& snake = layout.SnakeEnemies[*key];
    snake.Position = cell;
    snake.Dir = direction;
    snake.N = walls;
}

void AddFixtures(LevelLayout& layout, std::string_view code, Cell cell) {
    // A later "p" or "g" replaces the earlier cell, whereas the lists below collect each one.
    if (code == "p") layout.PlayerCell = cell;
    if (code == "g") layout.GoalCell = cell;
    if (code == "s") layout.Stars.push_back(cell);
    if (code == "b") layout.BreakableBlockers.push_back(cell);
    if (code == "bt") layout.TempBlockers.push_back(cell);
    if (code == "O") layout.AutoSprings.push_back(cell);
    if (code.starts_with('O')) AddDirectedSprings(layout, code, cell);
    if (code == "A") layout.DecorationArtifacts.push_back(cell);
    if (const auto key = KeyAfter("T", code)) layout.Portals[*key].push_back(cell);
    if (code == "m^") layout.VerticalMovingPlatformGroups.AddMovingPlatform(cell);
    if (IsOneOf(code, {"m>", "m<"})) layout.HorizontalMovingPlatformGroups.AddMovingPlatform(cell);
}

void AddDangers(LevelLayout& layout, std::string_view code, Cell cell) {
    if (code == "ew") layout.FixedSpikes.push_back(cell);
    if (code == "es") layout.SpringySpikes.push_back(cell);
    if (code == "=") layout.FloodEnemyPos = cell;
    if (code == "X") layout.ExpandingEnemies.push_back(cell);
    if (code.starts_with("<>")) layout.HorizontalFlyingEnemies.push_back(cell);
    if (code.starts_with('^')) layout.VerticalFlyingEnemies.push_back(cell);
    if (code.starts_with("ef")) {
        // A code that does not end in an arrow, such as plain "ef", keeps its floor but gets no
        // shooter.
        if (const auto direction = DirectionOf(code.back())) {
            layout.ShooterEnemies.push_back({cell, *direction});
        }
    }
    if (code.starts_with("eb")) AddBombDroppers(layout, code, cell);
    if (const auto key = KeyAfter("ecp", code)) layout.ChaserEnemies[*key].Position = cell;
    if (const auto key = KeyAfter("ect", code)) layout.ChaserEnemies[*key].Trigger = cell;
    if (const auto key = KeyAfter("st", code)) layout.SnakeEnemies[*key].Trigger = cell;
    if (code.starts_with("sp")) AddSnakeStart(layout, code, cell);
}

}  // namespace

// Rows go down from y = 0 and are shown counted from 1, so cell (4, -2) is reported as row 3,
// column 5. The code is cut to 40 characters to keep the message short.
CellCodeError::CellCodeError(std::string_view code, Cell cell, std::string_view problem)
    : std::runtime_error(fmt::format("Bad cell code '{:.40}' in row {}, column {}: {}", code, 1 - cell.y,
                                     cell.x + 1, problem)) {}

CellTiles DecodeCell(LevelLayout& layout, std::string_view code, Cell cell) {
    if (code.empty()) return {};
    const CellTiles tiles{MarksFloor(code), ItemOf(code), WallOf(code)};
    // Every code with an item also marks a floor, so items need no test of their own.
    const bool hasTile = tiles.floor || tiles.wall != CellTiles::Wall::None;
    // Checked before any entity is entered. With a side of 2000, x = 1999 is the last column that
    // may hold a tile.
    if (hasTile && std::max(cell.x, -cell.y) >= kMaxLevelSide) {
        throw CellCodeError(code, cell,
                            fmt::format("a level has at most {} rows and columns", kMaxLevelSide));
    }
    AddFixtures(layout, code, cell);
    AddDangers(layout, code, cell);
    return tiles;
}
