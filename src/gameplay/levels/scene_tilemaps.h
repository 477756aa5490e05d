#pragma once

#include "engine/scene/component.h"

/// Makes the tile map on its object the current items map, for a level that is placed by hand.
class TilemapItems : public Component {
public:
    void OnEnable() override;
};

/// The same for the walls map.
class TilemapWalls : public Component {
public:
    void OnEnable() override;
};
