/*
 * Writes tiles into a map, then either asks the map about its cells or captures a picture and
 * reads the pixels. The fixture supplies the map, and Fill covers a rectangle whose max corner is
 * exclusive. A change to a tile, a rule or the camera shows up only in the next Capture.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>

#include "engine/picture_test.h"
#include "engine/tilemap/rule_tile.h"

namespace {

class TilemapTest : public PictureTest {
protected:
    void Fill(const CellBounds& bounds, const TilePtr& tile) {
        for (int y = bounds.min.y; y < bounds.max.y; ++y) {
            for (int x = bounds.min.x; x < bounds.max.x; ++x) map.SetTile({x, y}, tile);
        }
    }

    Tilemap& map = Scene::Create("Map").Add<Tilemap>();
};

struct CountingTile : Tile {
    using Tile::Tile;
    // Adds no pieces, so nothing is drawn; the method is const, hence the mutable counter.
    void Pieces(const Tilemap&, Cell, std::vector<TilePiece>&) const override { ++asked; }
    mutable int asked = 0;
};

}  // namespace

TEST_F(TilemapTest, BoundsGrowOnWriteAndCutOnResize) {
    const auto tile = std::make_shared<Tile>("stone");
    map.SetTile({99, 99}, nullptr);
    EXPECT_TRUE(map.Bounds().IsEmpty());
    map.SetTile({-17, -1}, tile);
    map.SetTile({3, -16}, tile);
    map.SetTile({4, 0}, tile);
    // Clearing a cell does not shrink the bounds: x = 4 still counts, so the exclusive max is {5,
    // 1}.
    map.SetTile({4, 0}, nullptr);
    EXPECT_EQ(map.Bounds(), (CellBounds{{-17, -16}, {5, 1}}));
    EXPECT_EQ(map.GetTile({-17, -1}), tile.get());
    EXPECT_FALSE(map.HasTile({-1, -1}));
    EXPECT_FALSE(map.HasTile({4, 0}));

    map.SetBounds({{-16, -20}, {10, 10}});
    EXPECT_FALSE(map.HasTile({-17, -1}));
    EXPECT_TRUE(map.HasTile({3, -16}));

    // With the map moved by 10, world x 9.9 is local -0.1, which must round down to cell -1, not
    // towards zero to 0.
    map.GetObject().localPosition = {10, 0};
    EXPECT_EQ(map.CellCenterWorld({-1, -1}), Vec2(9.5f, -0.5f));
    EXPECT_EQ(map.WorldToCell({9.9f, -0.1f}), Cell(-1, -1));
}

TEST_F(TilemapTest, TilesMeetWithoutSeamsAtAnyZoom) {
    Show(Block("ff0000"), {0, 0}, -1);
    Fill({{-20, -20}, {20, 20}}, std::make_shared<Tile>("grass", Block("00ff00")));
    for (const float fieldOfView : {13.7f, 23.3f}) {
        camera.fieldOfView = fieldOfView;
        camera.GetObject().localPosition += Vec2{0.123f, -0.377f};
        Capture();
        // Any gap would let something other than pure green through, and even one blended pixel
        // breaks the count.
        EXPECT_EQ(std::ranges::count(picture.pixels, kGreen), std::ssize(picture.pixels));
    }
}

TEST_F(TilemapTest, OnlyCellsNearTheViewAreLookedAt) {
    const auto tile = std::make_shared<CountingTile>("counted");
    Fill({{-100, -100}, {100, 100}}, tile);
    RunFrames(3);
    // Plain frames ask no tile; only the capture does, and for some 240 to 480 of the 40,000
    // cells.
    EXPECT_EQ(tile->asked, 0);
    Capture();
    EXPECT_GE(tile->asked, 12 * 20);
    EXPECT_LE(tile->asked, 2 * 12 * 20);
}

TEST_F(TilemapTest, RuleTilesDrawEdgesWhereTheNeighbourTestSays) {
    const auto wall = std::make_shared<RuleTile>("wall", Block("0000ff"));
    const Sprite edge = Drawing("edge", "<rect width='128' height='32' fill='#f00'/>");
    // One rule for the upper side serves all four, because it may rotate: the left end of the wall
    // gets its edge too.
    wall->rules.push_back({.different = {Direction::kUp}, .piece = {.sprite = edge}, .rotates = true});
    Fill({{0, 0}, {2, 1}}, wall);
    Capture();
    EXPECT_EQ(At({0.5f, 0.9f}), kRed);
    EXPECT_EQ(At({0.1f, 0.5f}), kRed);
    EXPECT_EQ(At({0.9f, 0.5f}), kBlue);

    // The predicate replaces the default neighbour test: only cell {2, 0} now counts as different,
    // so the top edge vanishes and the right one appears.
    wall->isNotSelf = [](const Tile*, Cell cell) { return cell == Cell{2, 0}; };
    Capture();
    EXPECT_EQ(At({0.5f, 0.9f}), kBlue);
    EXPECT_EQ(At({1.9f, 0.5f}), kRed);
}
