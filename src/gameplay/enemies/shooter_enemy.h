#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/object_template.h"

class Animator;
class ShooterBullet;

/// A turret that fires along its up direction at a fixed period.
class ShooterEnemy final : public Component {
public:
    /// Every shooter that has started; emptied for each level.
    static inline std::vector<Ref<ShooterEnemy>> All;

    TemplateOf<ShooterBullet> BulletPrefab;
    /// Seconds of warning before each shot, and of pause before each warning.
    float PreShootInterval = 0;
    float ShootInterval = 4;
    /// World units per second.
    float BulletSpeed = 10;
    /// How far ahead of the muzzle the splash is shown, in world units.
    float EffectOffset = 0;
    /// The recoil: a scale punch of that many seconds.
    Vec2 Punch{0, 0};
    float Duration = 0;
    int Vibrato = 10;
    float Elasticity = 1;
    /// Optional; shown at the muzzle and at the impact.
    ObjectTemplate SplashEffect;
    /// Optional; its state "shoot" is the warning.
    Ref<Animator> animator;

    /// Shows the splash, turned by `rot` degrees.
    void HitEffect(Vec2 pos, float rot) const;

    void Start() override;

private:
    Task<> KeepShooting();
    void Shoot();
    void PlayVolleySound() const;

    Vec2 up_{0, 1};
    Vec2 bulletStartPos_{0, 0};
};
