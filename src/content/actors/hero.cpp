#include "content/actors/hero.h"

#include "content/actors/hero_clips.h"
#include "content/actors/parts.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/trail_renderer.h"
#include "gameplay/player/player_anim_events.h"
#include "gameplay/player/player_contact.h"
#include "gameplay/player/player_controller.h"

using namespace ActorParts;

namespace {

/// Cells per second: across the screen in under half a second, and a third of the collider per fixed step.
constexpr float kDashSpeed = 26;
/// Smaller than the drawing, so that a graze is forgiven.
constexpr float kHitRadius = 0.3f;

GameObject& AddShield(GameObject& visRoot) {
    GameObject& shield =
        AddDrawing(visRoot, "Shield", ThemeLooks().front().Sprite("hero/shield"), Sorting::kShield);
    Animate(shield, Throb({1.08f, 1.08f}, 0.9f));
    shield.SetActive(false);
    return shield;
}

void BuildPlayer(GameObject& root) {
    auto& player = root.Add<PlayerController>();
    player.MoveSpeed = kDashSpeed;
    player.CharMoveLookRotateDuration = 0.06f;
    player.CharMoveEndScaleDuration = 0.07f;
    // A flick is over in a tenth of a second, and may come after the finger has rested.
    player.Swipe.dragQueueSize = 3;
    player.Swipe.MinSwipeSpeed = 30;

    // The collider goes with the drawing: a hidden hero touches nothing, a revived one anew.
    GameObject& visRoot = root.AddChild("VisRoot");
    visRoot.tag = kPlayerTag;
    visRoot.Add<Collider2D>(ColliderShape::Circle(kHitRadius));
    visRoot.SetActive(false);
    player.VisRoot = visRoot;
    player.TrailRoot = visRoot.AddChild("TrailRoot");
    player.RotationRoot = visRoot.AddChild("RotationRoot");
    player.ShieldVFX = AddShield(visRoot);
}

void BuildVisual(GameObject& root, const ThemeLook& look) {
    GameObject& body = AddDrawing(root, "Body", {}, Sorting::kHero);
    body.localPosition = kHeroFeet;
    auto& animator = body.Add<Animator>();
    animator.clips = MakeHeroClips(look);
    animator.defaultState = TriggerOf(CharState::Idle);
    animator.triggers["unprep"] = TriggerOf(CharState::Idle);
    body.Add<PlayerAnimEvents>();
}

void BuildTrail(GameObject& root, const ThemeLook& look) {
    auto& trail = root.Add<TrailRenderer>();
    trail.sortingOrder = Sorting::kTrail;
    trail.lifetime = 0.16f;
    trail.startWidth = 0.62f;
    trail.endWidth = 0.1f;
    trail.colors = {{0, Color::Hex(0xFFF3C4, 0.85f)},
                    {0.4f, Color::Hex(look.colors.quill, 0.55f)},
                    {1, Color::Hex(look.colors.quill, 0)}};
}

}  // namespace

ObjectTemplate MakePlayer() {
    return {"Player", BuildPlayer};
}

ObjectTemplate MakePlayerVisual(const ThemeLook& look) {
    return {"Hero", Dressed(BuildVisual, look)};
}

ObjectTemplate MakePlayerTrail(const ThemeLook& look) {
    return {"Trail", Dressed(BuildTrail, look)};
}
