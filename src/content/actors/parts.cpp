/*
 * Holds the steps shared by the builders of actors: giving a parent a child with a sprite, making
 * that child play an idle clip, and composing looping clips. The calls chain, as the drawing that
 * AddDrawing returns is what Animate takes, and Flipbook or Throb can supply its clip.
 */
#include "content/actors/parts.h"

#include <utility>

#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace ActorParts {

std::function<void(GameObject&)> Dressed(void (*build)(GameObject&, const ThemeLook&),
                                         const ThemeLook& look) {
    // The look is held by reference and read anew on each call, while the function pointer is
    // copied.
    return [build, &look](GameObject& root) { build(root, look); };
}

GameObject& AddDrawing(GameObject& parent, std::string name, const Sprite& sprite, int sortingOrder) {
    GameObject& drawing = parent.AddChild(std::move(name));
    drawing.Add<SpriteRenderer>(sprite, sortingOrder);
    return drawing;
}

Animator& Animate(GameObject& drawing, AnimationClip idle) {
    auto& animator = drawing.Add<Animator>();
    animator.defaultState = "idle";
    animator.clips["idle"] = std::move(idle);
    return animator;
}

AnimationClip Flipbook(const std::vector<Sprite>& sprites, float secondsPerSprite) {
    AnimationClip clip;
    clip.loop = true;
    clip.duration = 0;
    for (const Sprite& sprite : sprites) {
        // Two sprites at 0.09 s start at 0 and 0.09, and the clip lasts 0.18 s; an empty list
        // leaves it without frames and with duration 0.
        clip.frames.push_back({clip.duration, sprite});
        clip.duration += secondsPerSprite;
    }
    return clip;
}

AnimationClip Throb(Vec2 peak, float seconds) {
    AnimationClip clip;
    clip.loop = true;
    clip.duration = seconds;
    // The first and last keys are equal, so the loop repeats without a jump.
    clip.scale = {{0, {1, 1}}, {seconds / 2, peak, Ease::InOutSine}, {seconds, {1, 1}, Ease::InOutSine}};
    return clip;
}

GameObject& AddTriggerMark(GameObject& enemy, const ThemeLook& look) {
    GameObject& mark = AddDrawing(enemy, "Trigger", look.Sprite("enemies/trigger"), Sorting::kFloorMark);
    // Small, so that the player has nearly reached the cell's centre when it fires.
    mark.Add<Collider2D>(ColliderShape::Circle(0.1f));
    return mark;
}

}  // namespace ActorParts
