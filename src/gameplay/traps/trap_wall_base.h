#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// One attack of a trap wall on a neighbouring cell. It destroys itself afterwards.
class TrapWallBase : public Component {
public:
    Event<> OnComplete;

    /// Attacks a world position, unless an attack is under way.
    virtual void AttackTo(Vec2 target) = 0;
    void Complete() { OnComplete.Raise(); }
};
