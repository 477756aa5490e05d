#include "content/themes/decorations.h"

#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/themes/decor/active_child_randomizer.h"
#include "gameplay/themes/decor/simple_effects.h"

using namespace ActorParts;

namespace {

/// Where the drawings are rooted: a little beyond their foot, since a wall's rim overhangs its cell.
constexpr Vec2 kPropFoot{0.5f, -0.05f};
constexpr Vec2 kSideRoot{1.05f, 0.5f};

void AddSwaying(GameObject& parent, const Sprite& sprite, int order) {
    GameObject& drawing = AddDrawing(parent, "Drawing", sprite, order);
    drawing.Get<SpriteRenderer>().stationary = true;
    auto& motion = drawing.Add<SimpleEffects>();
    motion.SemiRotateAngle = 2.5f;
    motion.SemiRotateDuration = 1.8f;
}

GameObject& AddRandomProp(GameObject& parent, const ThemeLook& look, int order) {
    GameObject& props = parent.AddChild("Props");
    for (const char* name : {"scenery/prop_0", "scenery/prop_1"}) {
        AddSwaying(props, look.Sprite(name).WithPivot(kPropFoot), order);
    }
    props.Add<ActiveChildRandomizer>();
    return props;
}

void BuildUpDecoration(GameObject& root, const ThemeLook& look) {
    AddRandomProp(root, look, Sorting::kDecoration);
}

void BuildLeftDecoration(GameObject& root, const ThemeLook& look) {
    AddSwaying(root, look.Sprite("scenery/side").WithPivot(kSideRoot), Sorting::kDecoration);
}

void BuildIslet(GameObject& root, const ThemeLook& look) {
    GameObject& rock = AddDrawing(root, "Rock", look.Sprite("scenery/islet"), Sorting::kIslet + 1);
    AddRandomProp(rock, look, Sorting::kIslet).localPosition.y = -0.15f;
    auto& motion = rock.Add<SimpleEffects>();
    motion.PostShift = {0, 0.2f};
    motion.PostShiftDuration = 2.2f;
    // Scenery, which a wide window's bars show on beyond the picture's sides.
    for (Renderer* renderer : root.FindAllInChildren<Renderer>(Inactive::Include)) renderer->backdrop = true;
}

}  // namespace

ObjectTemplate MakeUpDecoration(const ThemeLook& look) {
    return {"UpDecoration", Dressed(BuildUpDecoration, look)};
}

ObjectTemplate MakeLeftDecoration(const ThemeLook& look) {
    return {"LeftDecoration", Dressed(BuildLeftDecoration, look)};
}

ObjectTemplate MakeIslet(const ThemeLook& look) {
    return {"Islet", Dressed(BuildIslet, look)};
}
