/*
 * Builds the drawings of dangerous walls and two traps that strike after a warning. The wall
 * overlays are still pictures turned to face each side. Both traps share one timetable, a warning
 * and then a deadly phase, and from it derive the durations of their components and clips, so a
 * change to either constant moves the alarm, the strike and the retreat together. Durations that
 * feed a later calculation have to be assigned before it.
 */
#include "content/actors/traps.h"

#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/traps/deadly_wall_jello.h"
#include "gameplay/traps/deadly_wall_sides_overlay.h"
#include "gameplay/traps/spikes_enemy_trigger.h"
#include "gameplay/traps/trap_wall_enemy.h"
#include "gameplay/traps/trap_wall_spikes.h"

using namespace ActorParts;

namespace {

/// Long enough to see the warning and swipe away.
constexpr float kWarningSec = 0.65f;
// Follows the warning, so a trap is over 0.65 + 0.7 = 1.35 s after it starts.
constexpr float kDeadlySec = 0.7f;

GameObject& AddWallDrawing(GameObject& wall, std::string name, const Sprite& sprite, float degrees) {
    GameObject& drawing = AddDrawing(wall, std::move(name), sprite, Sorting::kWallOverlay);
    drawing.localRotation = degrees;
    drawing.Get<SpriteRenderer>().stationary = true;
    return drawing;
}

// One sprite serves all four sides. It is drawn for the upper side and turned counterclockwise by
// quarter turns, so new art must be drawn facing up.
void AddSides(GameObject& wall, const Sprite& side) {
    auto& overlay = wall.Add<DeadlyWallSidesOverlay>();
    overlay.Up = AddWallDrawing(wall, "Up", side, 0);
    overlay.Left = AddWallDrawing(wall, "Left", side, 90);
    overlay.Down = AddWallDrawing(wall, "Down", side, 180);
    overlay.Right = AddWallDrawing(wall, "Right", side, 270);
}

void BuildJelly(GameObject& root, const ThemeLook& look) {
    auto& jelly = root.Add<DeadlyWallJello>();
    jelly.RotationOffset = 25;
    jelly.ScaleOffset = {0.75f, 0.75f};
    AddWallDrawing(root, "Jelly", look.Sprite("traps/jelly"), 0);
}

// The box and the trigger go on the part that is passed in, not on the trap's root, so that they
// move with that part.
SpikesEnemyTrigger& AddPoints(GameObject& strikingPart) {
    strikingPart.Add<Collider2D>(ColliderShape::Box({0.7f, 0.8f}));
    return strikingPart.Add<SpikesEnemyTrigger>();
}

/// Flashes on the trap's own cell, since the hero stands in front of whatever creeps out of it.
void AddAlarm(GameObject& trap, const ThemeLook& look) {
    AnimationClip flash;
    // Lasts 0.75 s: the sign is largest at 0.65 s, the moment when the danger begins, and shrinks
    // to nothing in the 0.1 s after it.
    flash.duration = kWarningSec + 0.1f;
    flash.scale = {{0, {0, 0}},
                   {0.12f, {1.7f, 1.7f}, Ease::OutBack},
                   {kWarningSec, {2.1f, 2.1f}},
                   {flash.duration, {0, 0}}};
    // Shakes only between 0.2 and 0.6 s, and is upright again before the warning ends.
    flash.rotation = {{0.2f, 0}, {0.3f, 12}, {0.4f, -12}, {0.5f, 12}, {0.6f, 0}};
    Animate(AddDrawing(trap, "Alarm", look.Sprite("enemies/alert"), Sorting::kEffect), flash);
}

void BuildSpears(GameObject& root, const ThemeLook& look) {
    auto& trap = root.Add<TrapWallSpikes>();
    trap.MoveWarmupRatio = 0.4f;
    // The hold fills what the warm-up leaves of the warning, so the two always add up to 0.65 s.
    // WarmupDuration is the component's own value and has to stay below that, or the hold turns
    // negative.
    trap.WarmupHoldDuration = kWarningSec - trap.WarmupDuration;
    trap.ForwardDuration = 0.06f;
    // Going out, holding and going back together take 0.7 s. With 0.06 s forward, 0.64 s remain
    // for the hold and BackDuration.
    trap.FullHoldDuration = kDeadlySec - trap.ForwardDuration - trap.BackDuration;
    trap.MotionRoot = AddDrawing(root, "MotionRoot", look.Sprite("traps/spear"), Sorting::kTrapSpear);
    trap.Trigger = AddPoints(*trap.MotionRoot);
    AddAlarm(root, look);
}

void BuildSnapper(GameObject& root, const ThemeLook& look) {
    auto& trap = root.Add<TrapWallEnemy>();
    trap.ArmDelay = kWarningSec;
    trap.DeadlyDuration = kDeadlySec;
    trap.DestroyDelay = 0.15f;
    trap.Root = root.AddChild("Root");
    trap.Trigger = AddPoints(*trap.Root);
    AddAlarm(root, look);

    // The jaws stay up until 1.35 s and need DestroyDelay, 0.15 s, to sink, so the clip ends at
    // 1.5 s. A shorter delay also makes them sink faster.
    const float disarmed = kWarningSec + kDeadlySec;
    AnimationClip bite;
    bite.duration = disarmed + trap.DestroyDelay;
    // The picture changes at the moment when ArmDelay runs out, so that what is seen matches what
    // is deadly.
    bite.frames = {{0, look.Sprite("traps/snapper_0")}, {kWarningSec, look.Sprite("traps/snapper_1")}};
    bite.offset = {
        {0, {0, -1}}, {0.15f, {0, 0}, Ease::OutQuad}, {disarmed, {0, 0}}, {bite.duration, {0, -1}}};
    // The animator is on the drawing, so the clip's offset moves the picture, while the collider
    // on Root stays in place.
    Animate(AddDrawing(*trap.Root, "Jaws", {}, Sorting::kTrapSpear), bite);
}

}  // namespace

ObjectTemplate MakeSpikedWall(const ThemeLook& look) {
    // A lambda replaces Dressed because AddSides takes a sprite, not a look. The same rule holds:
    // the look is captured by reference and must outlive the template.
    return {"SpikedWall", [&look](GameObject& root) { AddSides(root, look.Sprite("traps/spikes")); }};
}

ObjectTemplate MakeJellyWall(const ThemeLook& look) {
    return {"JellyWall", Dressed(BuildJelly, look)};
}

ObjectTemplate MakeTrapOverlay(const ThemeLook& look) {
    return {"TrapWall", [&look](GameObject& root) {
                AddSides(root, look.Sprite("traps/socket"));
                // Eyes in the wall tell it from a plain one, from whichever side the hero comes.
                AddWallDrawing(root, "Glare", look.Sprite("traps/glare"), 0);
            }};
}

ObjectTemplate MakeSpearTrap(const ThemeLook& look) {
    return {"SpearTrap", Dressed(BuildSpears, look)};
}

ObjectTemplate MakeSnapperTrap(const ThemeLook& look) {
    return {"SnapperTrap", Dressed(BuildSnapper, look)};
}
