#pragma once

#include "engine/scene/object_template.h"

class Tilemap;

/// A development aid: sets off the scene's `MapDestroyer` when its countdown ends.
class Bomb final : public Component {
public:
    /// Seconds left.
    float countdown = 2;

    void Update() override;
};

/// A development aid: puts a bomb on the cell that is clicked.
class BombSpawner final : public Component {
public:
    Ref<Tilemap> tilemap;
    ObjectTemplate bombPrefab;

    void Update() override;
};
