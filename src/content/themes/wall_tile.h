#pragma once

#include <string>
#include <vector>

#include "engine/tilemap/rule_tile.h"

struct ThemeLook;

/// A wall that draws a lining toward the floor, a rim toward the open sky, and what grows in and on it.
/// Its inside is the under-wall tile.
class WallTile final : public RuleTile {
public:
    WallTile(std::string name, const ThemeLook& look);

    void Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const override;

private:
    class Surroundings;
    enum class Ground { Wall, Floor, Sky };

    /// The pictures of a border, each centred on a point where four cells meet.
    struct Border {
        Sprite edge;
        Sprite corner;
        Sprite nook;
        /// The ground that it faces.
        Ground open;
        int layer;
    };

    Ground GroundAt(const Tilemap& map, Cell cell) const;
    static void AddBorder(const Border& border, const Surroundings& around, std::vector<TilePiece>& pieces);
    /// The lining once more, on a top that lies under the sky.
    void AddCap(const Surroundings& around, std::vector<TilePiece>& pieces) const;
    void AddOrnaments(const Surroundings& around, Cell cell, std::vector<TilePiece>& pieces) const;

    Border lining_;
    Border rim_;
    Sprite liningEnd_;
    Sprite trinket_;
    std::vector<Sprite> specks_;
};
