/*
 * Defines how the items on a board are put together from a theme's sprites. Each public function
 * pairs a builder with a look in an object template, and the builder then dresses the root object
 * it is given. Drawings sit on child objects while gameplay components go on the root, so a
 * drawing can turn or throb without moving the item itself. Where a component needs its drawing,
 * the builder hands it the renderer.
 */
#include "content/themes/board_items.h"

#include "content/actors/parts.h"
#include "content/themes/effects.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/items/breakable_blocker.h"
#include "gameplay/items/dot.h"
#include "gameplay/items/portal.h"
#include "gameplay/items/star.h"
#include "gameplay/items/temp_blocker.h"
#include "gameplay/themes/decor/simple_effects.h"

using namespace ActorParts;

namespace {

// Returns the renderer, not its object, since callers pass it on to the item's component or reach
// the object through it.
SpriteRenderer& AddItemDrawing(GameObject& item, const Sprite& sprite, int order = Sorting::kItem) {
    auto& renderer = AddDrawing(item, "Drawing", sprite, order).Get<SpriteRenderer>();
    renderer.stationary = true;
    return renderer;
}

// The effect goes on the drawing's own object, so other drawings of the same item stay still.
void Spin(SpriteRenderer& drawing, float degreesPerSec) {
    drawing.GetObject().Add<SimpleEffects>().RotateSpeed = degreesPerSec;
}

// Dots and coins come by the hundred, so they hold still and cost nothing off screen.
void BuildDot(GameObject& root, const ThemeLook& look) {
    root.Add<Dot>().Sprite = AddItemDrawing(root, look.Sprite("items/dot"));
}

// Adds a drawing and no component, unlike the other collectables here.
void BuildCoin(GameObject& root, const ThemeLook& look) {
    AddItemDrawing(root, look.Sprite("items/coin"));
}

void BuildStar(GameObject& root, const ThemeLook& look) {
    SpriteRenderer& drawing = AddItemDrawing(root, look.Sprite("items/star"));
    // Only the drawing throbs; the root keeps its scale.
    Animate(drawing.GetObject(), Throb({1.12f, 1.12f}, 1.2f));
    root.Add<Star>().Sprite = drawing;
}

void BuildBubble(GameObject& root, const ThemeLook& look) {
    auto& bubble = root.Add<BreakableBlocker>();
    bubble.Sprite = AddItemDrawing(root, look.Sprite("items/bubble"));
    bubble.Effect = Effects::BubblePop(look);
}

void BuildGoal(GameObject& root, const ThemeLook& look) {
    // The rays lie one step below the door, so they show round it. At 25 degrees a second a full
    // turn takes 14.4 seconds.
    Spin(AddItemDrawing(root, look.Sprite("items/goal_rays"), Sorting::kWallOverlay), -25);
    SpriteRenderer& door = AddItemDrawing(root, look.Sprite("items/goal"), Sorting::kWallOverlay + 1);
    Animate(door.GetObject(), Throb({1.06f, 1.06f}, 1.6f));
}

void BuildPortal(GameObject& root, const ThemeLook& look) {
    root.Add<Portal>();
    AddItemDrawing(root, look.Sprite("items/portal"));
    // Opposite in sign to the goal's rays, so it turns the other way, once in about 1.6 seconds.
    Spin(AddItemDrawing(root, look.Sprite("items/portal_swirl"), Sorting::kItem + 1), 220);
}

void BuildTempBlocker(GameObject& root, const ThemeLook& look) {
    root.Add<TempBlocker>().sr = AddItemDrawing(root, look.Sprite("items/timed_open"));
}

}  // namespace

ObjectTemplate MakeDot(const ThemeLook& look) {
    return {"Dot", Dressed(BuildDot, look)};
}

ObjectTemplate MakeCoin(const ThemeLook& look) {
    return {"Coin", Dressed(BuildCoin, look)};
}

ObjectTemplate MakeStar(const ThemeLook& look) {
    return {"Star", Dressed(BuildStar, look)};
}

ObjectTemplate MakeBubble(const ThemeLook& look) {
    return {"Bubble", Dressed(BuildBubble, look)};
}

ObjectTemplate MakeGoal(const ThemeLook& look) {
    return {"Goal", Dressed(BuildGoal, look)};
}

ObjectTemplate MakePortal(const ThemeLook& look) {
    return {"Portal", Dressed(BuildPortal, look)};
}

ObjectTemplate MakeTempBlocker(const ThemeLook& look) {
    return {"TempBlocker", Dressed(BuildTempBlocker, look)};
}
