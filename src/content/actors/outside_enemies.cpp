// The enemies that come from below and above the maze.

#include "content/actors/enemies.h"
#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/position_constraint.h"
#include "gameplay/enemies/bomb_drop_enemy.h"
#include "gameplay/enemies/drop_bomb.h"
#include "gameplay/enemies/flood_enemy.h"

using namespace ActorParts;

namespace {

// 40 crests of 4 cells make the flood 160 cells wide. The collider, the depth drawings and the
// crest row share that width through kFloodSize.
constexpr int kCrestCount = 40;
constexpr float kCrestWidth = 4;
/// Wider and deeper than any level.
constexpr Vec2 kFloodSize{kCrestCount * kCrestWidth, 400};

/// A row of crests that slides sideways without end.
void AddWaves(GameObject& flood, const Sprite& crest) {
    GameObject& waves = flood.AddChild("Waves");
    // Centres the row on the flood: the crests sit at -80, -76 and so on up to 76.
    for (int i = 0; i < kCrestCount; ++i) {
        AddDrawing(waves, "Crest", crest, Sorting::kFlood + 1).localPosition.x =
            i * kCrestWidth - kFloodSize.x / 2;
    }
    AnimationClip slide;
    slide.loop = true;
    slide.duration = 2.6f;
    // The row moves by exactly one crest width, so its last position looks like its first and the
    // restart is invisible. Any other distance would show a jump on each loop.
    slide.offset = {{0, {0, 0}}, {slide.duration, {kCrestWidth, 0}}};
    Animate(waves, slide);
}

/// Stretches the sprite from just under the crest, that many cells down.
void AddDepth(GameObject& flood, const Sprite& sprite, float depth, int sortingOrder) {
    // With the pivot on the top edge, the vertical scale stretches the sprite downwards only, and
    // its top stays 0.4 below the flood's origin, hidden behind the crests.
    GameObject& drawing = AddDrawing(flood, "Depth", sprite.WithPivot({0.5f, 1}), sortingOrder);
    drawing.localPosition.y = -0.4f;
    drawing.localScale = {kFloodSize.x, depth};
}

GameObject& AddBubbles(GameObject& flood, const ThemeLook& look) {
    const ParticleSettings rising{.sprite = look.Sprite("effects/ring"),
                                  .rate = 30,
                                  .duration = 1,
                                  .loop = true,
                                  .prewarm = true,
                                  .lifetime = {1.2f, 2},
                                  .area = {36, 8},
                                  .cone = 20,
                                  .speed = {0.3f, 0.8f},
                                  .size = {0.2f, 0.55f},
                                  .colors = {Color::Hex(0xFF6A4D), Color::Hex(0xEE2F4F)},
                                  .sizeOverLife = {{0, 0.3f}, {1, 1}},
                                  .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.9f, 1}, {1, 0}},
                                  .localSpace = true};
    // The particles are simulated in local space, so bubbles already in the water move with the
    // flood instead of staying behind as it rises.
    GameObject& bubbles = flood.AddChild("Bubbles");
    bubbles.localPosition.y = -5.4f;
    bubbles.Add<ParticleSystem>(rising, Sorting::kFlood + 2);
    return bubbles;
}

void BuildFlood(GameObject& root, const ThemeLook& look) {
    auto& flood = root.Add<FloodEnemy>();
    // Shifted down by half its height, the box reaches from 0 to -400. The root's own height is
    // therefore the deadly surface, whatever the depth.
    root.Add<Collider2D>(ColliderShape::Box(kFloodSize, {0, -kFloodSize.y / 2}));

    AddWaves(root, look.Sprite("enemies/flood_crest"));
    // Drawing order from back to front is body, glow, crests, bubbles. The glow covers only the
    // top 9 cells, so the body shows alone below it.
    AddDepth(root, look.Sprite("enemies/flood_body"), kFloodSize.y, Sorting::kFlood - 1);
    AddDepth(root, look.Sprite("enemies/flood_glow"), 9, Sorting::kFlood);
    flood.HideInTransition = AddBubbles(root, look);
}

DropBomb& AddBomb(GameObject& carrier, const ThemeLook& look) {
    GameObject& object = AddDrawing(carrier, "Bomb", look.Sprite("enemies/bomb"), Sorting::kBomber - 1);
    object.localPosition.y = -0.6f;
    object.Add<Collider2D>(ColliderShape::Circle(0.25f));
    auto& bomb = object.Add<DropBomb>();
    bomb.rb = object.Add<Rigidbody2D>();
    // Keeps the bomb hanging from its carrier: the gravity set below has no effect until
    // simulation is switched on.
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
    // Attached to the root, outside the part that follows the camera, so it stays where the level
    // placed it. It needs the link to its parent below because it is a separate object.
    dropper.Trigger = AddTriggerMark(root, look);
    dropper.Trigger->Add<BombDropTrigger>().Parent = dropper;

    // Only this part follows the camera, and only in height: the trigger and the bomb's column stay put.
    GameObject& altitude = root.AddChild("Altitude");
    dropper.PositionConstraint = altitude.Add<PositionConstraint>();
    dropper.PositionConstraint->followX = false;
    // Holds the bomber 5.5 cells above the height that the constraint follows.
    dropper.PositionConstraint->offset.y = 5.5f;

    // A separate child, because the constraint governs the position of "Altitude" itself. Moving
    // this one shifts body and bomb together without working against the constraint.
    dropper.Root = altitude.AddChild("Root");
    dropper.Bomb = AddBomb(*dropper.Root, look);
    // The body starts without a sprite, since the flipbook supplies its two frames.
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
