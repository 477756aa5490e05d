#pragma once

#include "foundation/bootstrap/singleton.h"

/// Puts one of the theme's decorations on each side of every level.
class BackgroundPlacer : public Singleton<BackgroundPlacer> {
public:
    /// From the outermost floor cells.
    int CellPadding = 2;

    void Place() const;
    /// On a random cell of that range, upper ends excluded; it goes away with the level.
    static void AddPrefab(int xMin, int xMax, int yMin, int yMax);

    void Start() override;
};
