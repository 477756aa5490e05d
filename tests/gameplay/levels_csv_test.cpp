/*
 * Covers the two steps that turn a level text into a layout: ParseLevelsCsv splits the text into
 * levels and rows, and DecodeCell turns each cell's code into tiles and into entries of a
 * LevelLayout. Decode chains the two for tests that need a whole layout. Rows run downwards from y
 * = 0, so the second row has y = -1.
 */
#include "gameplay/levels/levels_csv.h"

#include <gmock/gmock.h>

#include "gameplay/levels/cell_codes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Rows = std::vector<std::vector<std::string>>;
using Item = CellTiles::Item;
using Wall = CellTiles::Wall;

// Adds the "L" line that opens a level, so callers pass rows alone. The parsed document is a
// temporary that lives until the full statement ends, which keeps the code views valid during the
// loop. Errors from DecodeCell pass through to the caller.
LevelLayout Decode(const std::string& rows) {
    LevelLayout layout;
    ParseLevelsCsv("L\n" + rows).regular.at(0).ForEachCode([&](std::string_view code, Cell cell) {
        DecodeCell(layout, code, cell);
    });
    return layout;
}

TEST(LevelsCsv, SplitsATextIntoLevelsAndRows) {
    // The text before the first "L" is dropped, and so is the rest of a row that opens a level.
    // Quotes are removed, a lone carriage return ends a row, and a blank line stays as a row with
    // one empty cell. "N" opens a special level, and the last "L" opens a level without rows.
    const auto document = ParseLevelsCsv("notes,p\n\"L12\",x\r\n\"p\",,g\n\r\nd\rN\ns\nL");
    ASSERT_EQ(document.regular.size(), 2u);
    EXPECT_EQ(document.regular[0].data, (Rows{{"p", "", "g"}, {""}, {"d"}}));
    EXPECT_THAT(document.regular[1].data, IsEmpty());
    ASSERT_EQ(document.special.size(), 1u);
    EXPECT_EQ(document.special[0].data, (Rows{{"s"}}));
    EXPECT_THAT(ParseLevelsCsv("<html>p,d,g</html>").regular, IsEmpty());
}

TEST(CellCodes, EachCodeAsksForItsTiles) {
    const struct {
        std::vector<std::string> codes;
        CellTiles tiles;
    } cases[] = {
        {{"f", "p", "X", "O", "O^<", "<>", "^", "ef>", "ecp1", "m>", "m^"}, {true}},
        {{"d", "<>d", "^d", "eb3", "ebx", "ect1", "st1"}, {true, Item::Dot}},
        {{"s"}, {true, Item::Star}},
        {{"g"}, {true, Item::Goal}},
        {{"b"}, {true, Item::Bubble}},
        {{"b1"}, {true, Item::OneWayBlocker}},
        {{"bt"}, {true, Item::TempBlocker}},
        {{"T1", "T"}, {true, Item::Portal}},
        {{"w"}, {false, Item::None, Wall::Inner}},
        {{"ew"}, {false, Item::None, Wall::Deadly}},
        {{"es"}, {false, Item::None, Wall::Trap}},
        {{"", "A", "=", "sp1>", "D", " d", "?"}, {}},
    };
    for (const auto& [codes, expected] : cases) {
        for (const std::string& code : codes) {
            // A new layout for each code keeps portals and groups of one case from touching the
            // next.
            LevelLayout layout;
            const CellTiles tiles = DecodeCell(layout, code, {0, 0});
            EXPECT_TRUE(tiles.floor == expected.floor && tiles.item == expected.item &&
                        tiles.wall == expected.wall)
                << code;
        }
    }
}

TEST(CellCodes, ReadsDirectionsAndCounts) {
    const LevelLayout layout = Decode("O^/><,ef/,ef,eb4,eb2-5\nsp3>2,sp4?,st3,spx>");
    const Cell origin{0, 0};
    // Each upright sign is combined with each sideways one, in the order written: "^" with ">" and
    // "<", then "/" with ">" and "<".
    EXPECT_THAT(layout.DirSprings,
                ElementsAre(DirectedCell{origin, {1, 1}}, DirectedCell{origin, {-1, 1}},
                            DirectedCell{origin, {1, -1}}, DirectedCell{origin, {-1, -1}}));
    // "ef" names no direction and is left out of the list.
    EXPECT_THAT(layout.ShooterEnemies, ElementsAre(DirectedCell{{1, 0}, Direction::kDown}));
    using testing::FieldsAre;
    // "eb4" has no second number and gets 3.
    EXPECT_THAT(layout.BombDropEnemies,
                ElementsAre(FieldsAre(Cell(3, 0), 4, 3), FieldsAre(Cell(4, 0), 2, 5)));
    // "sp3" and "st3" meet under the number 3. No "st4" exists, so entry 4 keeps the zero cell,
    // and its "?" falls back to up and 0. "spx" has no number and adds nothing.
    EXPECT_THAT(std::vector(layout.SnakeEnemies.begin(), layout.SnakeEnemies.end()),
                ElementsAre(Pair(3, FieldsAre(Cell(0, -1), Cell(2, -1), Direction::kRight, 2)),
                            Pair(4, FieldsAre(Cell(1, -1), origin, Direction::kUp, 0))));
}

TEST(CellCodes, GroupsKeepTheOrderInWhichTheyFirstCameUp) {
    const LevelLayout layout = Decode("T9,T2,T 9 ,Tx\nm>,,m<,,,m^\n,m>,,,m>");
    // Portal 9 comes before 2 because it was read first. Spaces around the number are ignored, and
    // "Tx" is skipped.
    EXPECT_THAT(std::vector(layout.Portals.begin(), layout.Portals.end()),
                ElementsAre(Pair(9, ElementsAre(Cell(0, 0), Cell(2, 0))), Pair(2, ElementsAre(Cell(1, 0)))));
    // The cell that touches two groups joins the earlier, and they stay apart.
    EXPECT_THAT(layout.HorizontalMovingPlatformGroups.Groups(),
                ElementsAre(ElementsAre(Cell(0, -1), Cell(1, -2)), ElementsAre(Cell(2, -1)),
                            ElementsAre(Cell(4, -2))));
    // The upright platform at (5, -1) touches the sideways one at (4, -2) by a corner, yet the two
    // kinds are grouped apart.
    EXPECT_EQ(layout.VerticalMovingPlatformGroups.Groups().size(), 1u);
}

TEST(CellCodes, MalformedAndAbsurdCodesNameTheirPlace) {
    for (const std::string code : {"eb4-x", "eb4-", "sp", "sp2", "eb2000000000", "eb2-2000000000"}) {
        // The message counts from 1, so the cell (2, -1) is reported as row 2, column 3.
        EXPECT_THAT(
            [&] { Decode("p\n,," + code); },
            testing::ThrowsMessage<CellCodeError>(testing::HasSubstr("'" + code + "' in row 2, column 3")));
    }
    // That many commas put the "f" one column past the last allowed index.
    EXPECT_THROW(Decode(std::string(kMaxLevelSide, ',') + "f"), CellCodeError);
}

}  // namespace
