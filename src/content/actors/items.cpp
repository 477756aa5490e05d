/*
 * Makes object templates for a platform, a spring and a collectable dot, each a name with a
 * builder that adds the gameplay component, its tuning and a drawing. Dressed ties the first two
 * builders to the given look, while the dot's builder looks up the current one each time it runs.
 */
#include "content/actors/items.h"

#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "gameplay/items/bouncy_spring.h"
#include "gameplay/items/magnetic_item.h"
#include "gameplay/items/moving_platform.h"

using namespace ActorParts;

namespace {

void BuildPlatform(GameObject& root, const ThemeLook& look) {
    auto& platform = root.Add<MovingPlatform>();
    platform.MoveSpeed = 3;
    platform.WaitDuration = 0.9f;
    AddDrawing(root, "Drawing", look.Sprite("items/platform"), Sorting::kPlatform);
}

void BuildSpring(GameObject& root, const ThemeLook& look) {
    auto& spring = root.Add<BouncySpring>();
    // The spring is handed its child drawing rather than the root, so motion applied to it leaves
    // the root where the level put it.
    spring.MotionRoot = AddDrawing(root, "MotionRoot", look.Sprite("items/spring"), Sorting::kItem);
    spring.Punch = {0.2f, 0.2f};
    spring.Duration = 0.35f;
    spring.Vibrato = 16;
    spring.Elasticity = 0.8f;
}

void BuildMagneticItem(GameObject& root) {
    auto& item = root.Add<MagneticItem>();
    item.InitialVelocity = 0.08f;
    item.Acceleration = 2;
    AddDrawing(root, "Drawing", CurrentLook().Sprite("items/dot"), Sorting::kEffect);
}

}  // namespace

ObjectTemplate MakeMovingPlatform(const ThemeLook& look) {
    return {"MovingPlatform", Dressed(BuildPlatform, look)};
}

ObjectTemplate MakeBouncySpring(const ThemeLook& look) {
    return {"BouncySpring", Dressed(BuildSpring, look)};
}

ObjectTemplate MakeMagneticItem() {
    return {"MagneticItem", BuildMagneticItem};
}
