#pragma once

#include "engine/scene/component.h"
#include "foundation/bootstrap/singleton.h"

/// Marks a level that is in the scene from the start.
class LevelSetup : public Component {
public:
    /// The one that woke last.
    static inline Ref<LevelSetup> preLoaded;

    void Awake() override { preLoaded = this; }
};

/// Marks the object that holds a hand-placed level's buttons.
class LevelButtons : public Component {};

/// Marks the one object that holds the settings of hand-placed levels.
class LevelConfig : public SingletonDontDestroy<LevelConfig> {};
