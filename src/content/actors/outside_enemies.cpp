// The enemies that come from below and above the maze.

#include "content/actors/enemies.h"
#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/position_constraint.h"
#include "gameplay/enemies/bomb_drop_enemy.h"
#include "gameplay/enemies/drop_bomb.h"
#include "gameplay/enemies/flood_enemy.h"

using namespace ActorParts;

namespace {

constexpr int kCrestCount = 40;
constexpr float kCrestWidth = 4;
/// Wider and deeper than any level.
constexpr Vec2 kFloodSize{kCrestCount * kCrestWidth, 400};

/// A row of crests that slides by one crest in that many seconds; `direction` is 1 or -1.
GameObject& AddWaves(GameObject& flood, const Sprite& crest, int sortingOrder, float seconds,
                     float direction) {
    GameObject& waves = flood.AddChild("Waves");
    for (int i = 0; i < kCrestCount; ++i) {
        AddDrawing(waves, "Crest", crest, sortingOrder).localPosition.x = i * kCrestWidth - kFloodSize.x / 2;
    }
    AnimationClip slide;
    slide.loop = true;
    slide.duration = seconds;
    slide.offset = {{0, {0, 0}}, {seconds, {direction * kCrestWidth, 0}}};
    Animate(waves, slide);
    return waves;
}

void BuildFlood(GameObject& root, const ThemeLook& look) {
    auto& flood = root.Add<FloodEnemy>();
    root.Add<Collider2D>(ColliderShape::Box(kFloodSize, {0, -kFloodSize.y / 2}));

    const Sprite crest = look.Sprite("enemies/flood_crest");
    const Sprite body = look.Sprite("enemies/flood_body").WithPivot({0.5f, 1});
    AddWaves(root, crest, Sorting::kFlood + 1, 2.6f, 1);
    GameObject& depth = AddDrawing(root, "Depth", body, Sorting::kFlood);
    depth.localPosition.y = -0.4f;
    depth.localScale = kFloodSize;
    flood.HideInTransition = AddWaves(root, crest, Sorting::kFlood + 2, 3.7f, -1);
    flood.HideInTransition->localPosition.y = -0.55f;
}

DropBomb& AddBomb(GameObject& carrier, const ThemeLook& look) {
    GameObject& object = AddDrawing(carrier, "Bomb", look.Sprite("enemies/bomb"), Sorting::kBomber - 1);
    object.localPosition.y = -0.6f;
    object.Add<Collider2D>(ColliderShape::Circle(0.25f));
    auto& bomb = object.Add<DropBomb>();
    bomb.rb = object.Add<Rigidbody2D>();
    bomb.rb->simulated = false;
    bomb.rb->gravityScale = 1.4f;
    return bomb;
}

void BuildBomber(GameObject& root, const ThemeLook& look) {
    auto& dropper = root.Add<BombDropEnemy>();
    dropper.HideOffset = 14;
    dropper.ShowDuration = 0.8f;
    dropper.PreDropDuration = 1.4f;
    dropper.PostDropDuration = 0.5f;
    dropper.LoopOffset = 0.3f;
    dropper.Trigger = AddTriggerMark(root, look);
    dropper.Trigger->Add<BombDropTrigger>().Parent = dropper;

    // Only this part follows the camera, and only in height: the trigger and the bomb's column stay put.
    GameObject& altitude = root.AddChild("Altitude");
    dropper.PositionConstraint = altitude.Add<PositionConstraint>();
    dropper.PositionConstraint->followX = false;
    dropper.PositionConstraint->offset.y = 5.5f;

    dropper.Root = altitude.AddChild("Root");
    dropper.Bomb = AddBomb(*dropper.Root, look);
    Animate(AddDrawing(*dropper.Root, "Body", {}, Sorting::kBomber),
            Flipbook({look.Sprite("enemies/bomber_0"), look.Sprite("enemies/bomber_1")}, 0.13f));
}

}  // namespace

ObjectTemplate MakeFloodEnemy(const ThemeLook& look) {
    return {"FloodEnemy", Dressed(BuildFlood, look)};
}

ObjectTemplate MakeBombDropEnemy(const ThemeLook& look) {
    return {"BombDropEnemy", Dressed(BuildBomber, look)};
}
