// The enemies that travel through the maze.

#include "content/actors/enemies.h"
#include "content/actors/parts.h"
#include "content/themes/effects.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/enemies/chaser_enemy.h"
#include "gameplay/enemies/flying_enemy.h"
#include "gameplay/enemies/snake_enemy.h"
#include "gameplay/enemies/snake_node.h"

using namespace ActorParts;

namespace {

/// Hides another drawing once its own object appears.
class Replaces final : public Component {
public:
    explicit Replaces(GameObject& other) : other_(other) {}

    // Works in one direction: disabling this object again does not bring the other one back.
    void OnEnable() override { other_->SetActive(false); }

private:
    Ref<GameObject> other_;
};

void BuildFlyer(GameObject& root, const ThemeLook& look) {
    auto& flyer = root.Add<FlyingEnemy>();
    flyer.MoveSpeed = 3.5f;
    flyer.HoldDuration = 0.6f;
    // The drawing gets no sprite of its own, because the first frame of the idle clip, at time 0,
    // supplies it.
    flyer.VisRoot = AddDrawing(root, "VisRoot", {}, Sorting::kEnemy);
    Animate(*flyer.VisRoot,
            Flipbook({look.Sprite("enemies/flyer_0"), look.Sprite("enemies/flyer_1")}, 0.09f));
    root.Add<Collider2D>(ColliderShape::Circle(0.3f));
}

// Builds both the sleeping and the awake drawing under the given object but returns the awake one,
// which the chaser keeps as WhenTriggeredRoot.
GameObject& AddAwakeChaser(GameObject& dirRoot, const ThemeLook& look) {
    GameObject& asleep = AddDrawing(dirRoot, "Asleep", look.Sprite("enemies/chaser_asleep"), Sorting::kEnemy);
    Animate(asleep, Throb({1.04f, 0.95f}, 2));

    GameObject& awake = AddDrawing(dirRoot, "Awake", {}, Sorting::kEnemy);
    Animate(awake, Flipbook({look.Sprite("enemies/chaser_0"), look.Sprite("enemies/chaser_1")}, 0.12f));
    awake.Add<Replaces>(asleep);
    // Inactive from the start, so the sleeper is what shows. Once this object is enabled, Replaces
    // hides the sleeper in the same step, and the two are not drawn over each other.
    awake.SetActive(false);

    // A child of the awake drawing, so it cannot be seen while the chaser sleeps.
    GameObject& alert = AddDrawing(awake, "Alert", look.Sprite("enemies/alert"), Sorting::kEffect);
    alert.localPosition = {0, 0.8f};
    AnimationClip popUp;
    // Springs from nothing to 1.3 times its size in 0.2 s, holds that until 0.8 s and is gone at 1
    // s.
    popUp.scale = {{0, {0, 0}}, {0.2f, {1.3f, 1.3f}, Ease::OutBack}, {0.8f, {1.3f, 1.3f}}, {1, {0, 0}}};
    Animate(alert, popUp);
    return awake;
}

GameObject& AddChaserTrail(GameObject& root) {
    auto& trail = root.AddChild("Trail").Add<TrailRenderer>();
    trail.sortingOrder = Sorting::kTrail;
    trail.lifetime = 0.25f;
    // The alpha runs from 0.45 to 0 in the same colour, so the trail fades out instead of ending
    // in an edge.
    trail.colors = {{0, Color::Hex(0xE0244B, 0.45f)}, {1, Color::Hex(0xE0244B, 0)}};
    return trail.GetObject();
}

void BuildChaser(GameObject& root, const ThemeLook& look) {
    auto& chaser = root.Add<ChaserEnemy>();
    // It gains on a player who takes more than half a second over each turn.
    chaser.MoveSpeed = 5.5f;
    chaser.TriggerDelay = 0.9f;
    chaser.ReviveDelay = 1.2f;
    chaser.DeathAnim = Effects::Poof(look);
    chaser.DirRoot = root.AddChild("DirRoot");
    // DirRoot has to be assigned first, since it is dereferenced here as the parent of both
    // drawings.
    chaser.WhenTriggeredRoot = AddAwakeChaser(*chaser.DirRoot, look);
    chaser.Trail = AddChaserTrail(root);
    chaser.collider = root.Add<Collider2D>(ColliderShape::Circle(0.38f));
    // The body's circle starts disabled; the small circle on the trigger mark is a separate
    // collider and is left enabled.
    chaser.collider->SetEnabled(false);
    chaser.trigger = AddTriggerMark(root, look).Add<ChaserEnemyTrigger>();
    // The trigger sits on a child object, so it needs this link back to the chaser that it belongs
    // to.
    chaser.trigger->parent = chaser;
}

// Takes no look, so it serves as a recipe without Dressed. The drawing stays without a sprite
// here, as the pictures for the segments are in the snake's Sprites.
void BuildSnakeNode(GameObject& root) {
    auto& node = root.Add<SnakeNode>();
    GameObject& drawing = AddDrawing(root, "Drawing", {}, Sorting::kEnemy);
    Animate(drawing, Throb({1.1f, 1.1f}, 0.4f));
    // The renderer is on the child that throbs, while the collider is on the root, so the
    // throbbing does not change the collider's size.
    node.SpriteRenderer = drawing.Get<SpriteRenderer>();
    node.Collider = root.Add<Collider2D>(ColliderShape::Circle(0.42f));
}

void BuildSnake(GameObject& root, const ThemeLook& look) {
    auto& snake = root.Add<SnakeEnemy>();
    snake.SnakeNodePrefab = {"SnakeNode", BuildSnakeNode};
    const Sprite dark = look.Sprite("enemies/snake_body_0");
    const Sprite light = look.Sprite("enemies/snake_body_1");
    // Head first, then dark and light in turn, ending on a dark segment.
    snake.Sprites = {look.Sprite("enemies/snake_head"), dark, light, dark, light, dark};
    // Derived from the list so that there is one sprite for each node: six here. Lengthening the
    // snake means adding a sprite, not changing a number.
    snake.NumOfNodes = static_cast<int>(snake.Sprites.size());
    // One cell in a whole number of frames, which keeps the segments evenly spaced.
    snake.Speed = 7.5f;
    snake.WarningDuration = 1.2f;
    snake.WarningEffect = Effects::Warning(look);
    snake.WallEffect = Effects::Rubble(look);
    snake.Trigger = AddTriggerMark(root, look).Add<SnakeTrigger>();
    snake.Trigger->Parent = snake;
    AddDrawing(root, "Nest", look.Sprite("enemies/snake_nest"), Sorting::kWallOverlay);
}

}  // namespace

ObjectTemplate MakeFlyingEnemy(const ThemeLook& look) {
    return {"FlyingEnemy", Dressed(BuildFlyer, look)};
}

ObjectTemplate MakeChaserEnemy(const ThemeLook& look) {
    return {"ChaserEnemy", Dressed(BuildChaser, look)};
}

TemplateOf<SnakeEnemy> MakeSnakeEnemy(const ThemeLook& look) {
    return {"SnakeEnemy", Dressed(BuildSnake, look)};
}
