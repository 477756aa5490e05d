// The enemies that stay on their cell.

#include "content/actors/enemies.h"
#include "content/actors/parts.h"
#include "content/themes/effects.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "gameplay/enemies/expanding_enemy.h"
#include "gameplay/enemies/shooter_bullet.h"
#include "gameplay/enemies/shooter_enemy.h"

using namespace ActorParts;

namespace {

// The recipe for a single shot. The shooter holds it as a template, so building a shooter does not
// yet build a bullet.
void BuildBullet(GameObject& root, const ThemeLook& look) {
    root.Add<ShooterBullet>();
    AddDrawing(root, "Drawing", look.Sprite("enemies/bullet"), Sorting::kBullet);
    root.Add<Collider2D>(ColliderShape::Circle(0.18f));
}

void BuildShooter(GameObject& root, const ThemeLook& look) {
    auto& shooter = root.Add<ShooterEnemy>();
    shooter.BulletPrefab = {"Bullet", Dressed(BuildBullet, look)};
    shooter.ShootInterval = 1.5f;
    shooter.PreShootInterval = 0.5f;
    shooter.BulletSpeed = 7;
    shooter.EffectOffset = 0.1f;
    shooter.Punch = {0.15f, -0.2f};
    shooter.Duration = 0.25f;
    shooter.Elasticity = 0.5f;
    shooter.SplashEffect = Effects::Splash(look);

    AnimationClip warning;
    // Read back from the shooter, so PreShootInterval must be set before this line. The swelling
    // then peaks at 0.5 s, exactly when the interval ends.
    warning.duration = shooter.PreShootInterval;
    // The clip does not loop but names the state that follows it, so the turret returns to its
    // resting picture.
    warning.next = "idle";
    warning.frames = {{0, look.Sprite("enemies/shooter_ready")}};
    warning.scale = {{0, {1, 1}}, {warning.duration, {1.14f, 1.08f}, Ease::InQuad}};
    GameObject& turret = AddDrawing(root, "Turret", {}, Sorting::kEnemy);
    // A flipbook of one sprite is a still picture; the frame at time 0 also puts it back after the
    // "shoot" clip has shown another.
    shooter.animator = Animate(turret, Flipbook({look.Sprite("enemies/shooter")}, 1));
    // Animate fills in "idle" alone, so further states are added to the animator that it returns.
    shooter.animator->clips["shoot"] = warning;
}

void BuildBee(GameObject& root, const ThemeLook& look) {
    // Behind the body, whose face they would hide.
    Animate(AddDrawing(root, "Drawing", look.Sprite("enemies/bee"), Sorting::kEnemy - 1),
            Throb({1, 0.8f}, 0.12f));
}

/// Calms down, and shivers just before the next swelling is due.
AnimationClip CloseAndShiver(const Sprite& small, float secondsToNextSwell) {
    // With 0.3 s of closing and 2 s of rest, the end is 2.3 s and the shiver begins at 1.8 s. The
    // time passed in must be at least 0.5 s, or the first keys would fall before 0.
    const float end = secondsToNextSwell;
    AnimationClip clip;
    clip.duration = end;
    clip.next = "idle";
    clip.frames = {{0, small}};
    // The swings grow from 8 to 14 degrees, alternate in direction and end upright, so that "idle"
    // takes over without a jerk.
    clip.rotation = {{end - 0.5f, 0},  {end - 0.4f, 8},   {end - 0.3f, -10},
                     {end - 0.2f, 12}, {end - 0.1f, -14}, {end, 0}};
    return clip;
}

void BuildExpander(GameObject& root, const ThemeLook& look) {
    auto& enemy = root.Add<ExpandingEnemy>();
    enemy.ContractedDuration = 2;
    enemy.ExpandedDuration = 1.3f;
    enemy.AnimDuration = 0.3f;
    enemy.BeePrefab = {"Bee", Dressed(BuildBee, look)};
    enemy.BeesRange = 0.25f;
    enemy.BeesOrigin = root.AddChild("BeesOrigin");
    enemy.BeesOrigin->localPosition.y = 0.35f;
    // Its invisible wall has taken the place of the floor tile.
    AddDrawing(root, "Floor", look.Sprite("terrain/floor"), Sorting::kFloor);
    // The factor is read from the component and not set here, so the marked zone follows the size
    // that the enemy is given there.
    AddDrawing(root, "Zone", look.Sprite("enemies/expander_zone"), Sorting::kFloorMark).localScale =
        Vec2(enemy.ScaleFactor);

    // Swollen, this radius reaches a hero in the middle of each of the eight neighbouring cells.
    enemy.Root = root.AddChild("Root");
    // Collider, trigger and body all hang on this child. Scaling it changes the three together,
    // while the floor, the zone and the bees' origin keep their size.
    enemy.Root->Add<Collider2D>(ColliderShape::Circle(0.45f));
    enemy.Root->Add<ExpandingTrigger>().Parent = enemy;

    const Sprite small = look.Sprite("enemies/expander");
    AnimationClip idle = Throb({1.05f, 1.05f}, 1.2f);
    // Throb animates the scale alone. Each state therefore names its own picture; otherwise the
    // body could keep the open one after returning to "idle".
    idle.frames = {{0, small}};
    AnimationClip open = Throb({1.02f, 1.02f}, 0.25f);
    open.frames = {{0, look.Sprite("enemies/expander_open")}};
    enemy.BodyAnimator = Animate(AddDrawing(*enemy.Root, "Body", small, Sorting::kEnemy), idle);
    enemy.BodyAnimator->clips["open"] = open;
    // Spans the closing and the whole rest after it, so both durations must be set above.
    enemy.BodyAnimator->clips["close"] = CloseAndShiver(small, enemy.AnimDuration + enemy.ContractedDuration);
}

}  // namespace

ObjectTemplate MakeShooterEnemy(const ThemeLook& look) {
    return {"ShooterEnemy", Dressed(BuildShooter, look)};
}

ObjectTemplate MakeExpandingEnemy(const ThemeLook& look) {
    return {"ExpandingEnemy", Dressed(BuildExpander, look)};
}
