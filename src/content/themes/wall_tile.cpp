/*
 * Draws a wall cell as a set of pieces chosen from what lies around it. Pieces first sorts the
 * neighbourhood into wall, floor and sky, then adds the rim against sky, the lining against floor,
 * a raised cap where sky is above, and a few random ornaments. The random choices are seeded by
 * the cell alone, so nothing has to be stored between calls.
 */
#include "content/themes/wall_tile.h"

#include <array>
#include <cstdint>
#include <utility>

#include "content/themes/theme_look.h"
#include "engine/tilemap/tilemap.h"

namespace {

enum Layer { kSpeckLayer, kRimLayer, kCapLayer, kLiningLayer, kTrinketLayer };

/// Anticlockwise, so that the index is a number of quarter turns.
constexpr std::array kSides{Direction::kUp, Direction::kLeft, Direction::kDown, Direction::kRight};

/// Lifts the cap over the rim, in cells.
constexpr float kCapLift = 0.15f;
/// From the centre of a cell.
constexpr float kLiningMiddle = 0.39f;

/// Dice that always fall alike for one cell, so that its picture holds still from frame to frame.
class CellDice {
public:
    explicit CellDice(Cell cell) : state_(std::hash<Cell>{}(cell)) {}

    /// From 0 to `sides` - 1.
    std::size_t Roll(std::size_t sides) {
        // Adding 1 keeps a state of 0 from staying 0 for good, which would make each roll 0. The
        // products wrap around, as unsigned arithmetic allows, and the result is taken from the
        // high bits, which the multiplication mixes best.
        state_ = (state_ + 1) * 0x9E3779B97F4A7C15;
        state_ = (state_ ^ (state_ >> 32)) * 0xD6E8FEB86659FD93;
        return (state_ >> 33) % sides;
    }
    /// From -`reach` to `reach`.
    float Jitter(float reach) { return reach * (static_cast<float>(Roll(101)) / 50 - 1); }

private:
    std::uint64_t state_;
};

}  // namespace

/// The ground of a cell's eight neighbours.
class WallTile::Surroundings {
public:
    Surroundings(const WallTile& tile, const Tilemap& map, Cell cell) {
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) ground_[y + 1][x + 1] = tile.GroundAt(map, cell + Cell{x, y});
        }
    }

    // The step must stay within -1 to 1 on both axes, or this reads outside the array.
    bool Is(Cell step, Ground ground) const { return ground_[step.y + 1][step.x + 1] == ground; }

private:
    Ground ground_[3][3];
};

// All sprites are fetched here, so a theme that lacks one throws when the tile is made, not when
// it is drawn.
WallTile::WallTile(std::string name, const ThemeLook& look)
    : RuleTile(std::move(name)),
      lining_{look.Sprite("terrain/lining_edge"), look.Sprite("terrain/lining_corner"),
              look.Sprite("terrain/lining_nook"), Ground::Floor, kLiningLayer},
      rim_{look.Sprite("terrain/rim_edge"), look.Sprite("terrain/rim_corner"),
           look.Sprite("terrain/rim_nook"), Ground::Sky, kRimLayer},
      liningEnd_(look.Sprite("terrain/lining_end")),
      trinket_(look.Sprite("terrain/trinket")),
      specks_{look.Sprite("terrain/speck_0"), look.Sprite("terrain/speck_1"),
              look.Sprite("terrain/speck_2")} {}

void WallTile::Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const {
    const Surroundings around(*this, map, cell);
    AddBorder(rim_, around, pieces);
    AddBorder(lining_, around, pieces);
    if (around.Is(Direction::kUp, Ground::Sky)) AddCap(around, pieces);
    AddOrnaments(around, cell, pieces);
}

WallTile::Ground WallTile::GroundAt(const Tilemap& map, Cell cell) const {
    const Tile* tile = map.GetTile(cell);
    // An empty cell is floor only if isNotSelf is set and claims it; otherwise it is sky.
    if (dynamic_cast<const WallTile*>(tile)) return Ground::Wall;
    // Any other tile of the walls map stands on the floor, even where it has replaced the floor's mark.
    return tile || (isNotSelf && IsNotSelf(map, cell)) ? Ground::Floor : Ground::Sky;
}

void WallTile::AddBorder(const Border& border, const Surroundings& around, std::vector<TilePiece>& pieces) {
    // Each picture has wall in its lower left quarter, and only the cell that lies there draws it.
    for (int turns = 0; turns < 4; ++turns) {
        const Cell& up = kSides[turns];
        // Three turns on is one turn back, so this is the side clockwise of `up`. At turn 1 `up`
        // is left and `right` is up, which covers the cell's upper left corner.
        const Cell& right = kSides[(turns + 3) % 4];
        const bool upOpen = around.Is(up, border.open);
        const bool rightOpen = around.Is(right, border.open);
        const bool diagonalOpen = around.Is(up + right, border.open);

        const Sprite* picture = nullptr;
        // Two open sides make a corner whatever the diagonal is. With wall to the right, an open
        // diagonal gives an edge if the cell above is open too, and a nook if it is wall. In the
        // remaining cases another wall cell at this corner draws the picture on its own turn.
        if (upOpen && rightOpen) {
            picture = &border.corner;
        } else if (diagonalOpen && !rightOpen) {
            picture = upOpen ? &border.edge : &border.nook;
        }
        if (!picture) continue;
        pieces.push_back({.sprite = *picture,
                          .offset = Vec2(up + right) / 2.0f,
                          .quarterTurns = turns,
                          .layer = border.layer});
    }
}

void WallTile::AddCap(const Surroundings& around, std::vector<TilePiece>& pieces) const {
    const auto goesOn = [&](int x) {
        return around.Is({x, 0}, Ground::Wall) && around.Is({x, 1}, Ground::Sky);
    };
    constexpr float kHeight = 0.5f + kCapLift;
    // A cell draws the cap's joint with its right neighbour, or an end piece if the cap stops
    // there.
    pieces.push_back(
        {.sprite = goesOn(1) ? lining_.edge : liningEnd_, .offset = {0.5f, kHeight}, .layer = kCapLayer});
    // The left neighbour has already drawn this joint. A run of three cells thus gets two joints
    // and an end at either side, and a lone cell gets two ends.
    if (goesOn(-1)) return;
    pieces.push_back(
        {.sprite = liningEnd_, .offset = {-0.5f, kHeight}, .mirrored = true, .layer = kCapLayer});
}

void WallTile::AddOrnaments(const Surroundings& around, Cell cell, std::vector<TilePiece>& pieces) const {
    // Each roll moves the dice on, so adding, removing or reordering one changes the ornaments
    // that follow it.
    CellDice dice(cell);
    if (dice.Roll(3) != 0) {
        pieces.push_back({.sprite = specks_[dice.Roll(specks_.size())],
                          .offset = {dice.Jitter(0.12f), dice.Jitter(0.12f)},
                          .mirrored = dice.Roll(2) == 0,
                          .layer = kSpeckLayer});
    }
    if (dice.Roll(3) == 0 && around.Is(Direction::kUp, Ground::Sky)) {
        pieces.push_back({.sprite = trinket_,
                          .offset = {dice.Jitter(0.3f), kLiningMiddle + kCapLift},
                          .layer = kTrinketLayer});
    }
    for (int turns = 0; turns < 4; ++turns) {
        const Vec2 side = kSides[turns];
        // The roll comes before the test of the ground, so it is spent on every side, open or not.
        // One floor side in six or so gets a trinket.
        if (dice.Roll(6) != 0 || !around.Is(kSides[turns], Ground::Floor)) continue;
        // Swapping x and y gives the direction along the side, so the jitter slides the trinket
        // sideways at a fixed distance. For the upper side that is up to 0.2 left or right at a
        // height of 0.39.
        pieces.push_back({.sprite = trinket_,
                          .offset = side * kLiningMiddle + Vec2(side.y, side.x) * dice.Jitter(0.2f),
                          .quarterTurns = turns,
                          .layer = kTrinketLayer});
    }
}
