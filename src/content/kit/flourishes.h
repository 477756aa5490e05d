#pragma once

#include <string>

#include "content/kit/style.h"
#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace Kit {

/// For rays on the dimmed screen, where gold turns muddy.
inline constexpr Color kStageGlow = Color::Hex(0xc9a6ff);

/// Particles that are drawn among their siblings and move with their parent.
ParticleSystem& AddParticles(GameObject& parent, std::string name, Vec2 position, ParticleSettings settings);

/// Stars that twinkle here and there in a square of that side.
void AddSparkles(GameObject& parent, Vec2 position, float size);

/// Confetti that bursts each time its parent is shown.
void AddConfetti(GameObject& parent, Vec2 position);

/// Plays a tween there and back for as long as its object exists, whatever the time scale.
void KeepSwaying(const Tween& tween, Ease ease = Ease::InOutSine);

/// Makes an object swell and shrink gently for ever.
void KeepBreathing(GameObject& object);

/// A picture that breathes in front of turning rays, among sparkles.
Image& AddShowpiece(GameObject& parent, Vec2 position, float size, Sprite sprite, Color rays = kGold);

}  // namespace Kit
