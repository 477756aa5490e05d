#pragma once

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Shakes its object and then puts it back as it was at the start.
class Bumpable final : public Component {
public:
    /// Both degrees and local units.
    float BumpStrength = 10;
    /// Seconds.
    float BumpDuration = 1;

    /// Starts the shake, and does not wait for it.
    Task<> Bump();

    void Start() override;

private:
    Vec2 originalPos_{0, 0};
    float originalRotation_ = 0;
};

/// Shakes its object's rotation and position, each by settings of its own.
class Bumpable2 final : public Component {
public:
    float rot_duration = 1;
    /// Degrees.
    float rot_strength = 3;
    int rot_vibrato = 10;
    float rot_randomness = 90;
    bool rot_fadeOut = true;
    float pos_duration = 1;
    /// Local units.
    Vec2 pos_strength{0, 0};
    int pos_vibrato = 10;
    float pos_randomness = 90;
    bool pos_fadeOut = true;

    void Bump();
};
