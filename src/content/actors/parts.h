#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

struct ThemeLook;

/// The pieces that the actors' templates are put together from.
namespace ActorParts {

/// A template's recipe that builds in the given look, which must outlast it.
std::function<void(GameObject&)> Dressed(void (*build)(GameObject&, const ThemeLook&), const ThemeLook& look);

/// A new child that shows the sprite.
GameObject& AddDrawing(GameObject& parent, std::string name, const Sprite& sprite, int sortingOrder);

/// An animator that starts in the state "idle", which plays that clip.
Animator& Animate(GameObject& drawing, AnimationClip idle);

/// An endless clip that shows the sprites in turn.
AnimationClip Flipbook(const std::vector<Sprite>& sprites, float secondsPerSprite);

/// An endless clip that swells to `peak` and back.
AnimationClip Throb(Vec2 peak, float seconds);

/// A child named "Trigger": a mark on the floor that senses the player in its own cell only.
GameObject& AddTriggerMark(GameObject& enemy, const ThemeLook& look);

}  // namespace ActorParts
