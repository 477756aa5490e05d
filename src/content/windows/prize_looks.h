#pragma once

#include <string>

#include "content/kit/style.h"
#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

/// For rays on the dimmed screen, where gold turns muddy.
inline constexpr Color kStageGlow = Color::Hex(0xc9a6ff);

/// Particles that are drawn among their siblings and move with their parent.
ParticleSystem& AddParticles(GameObject& parent, std::string name, Vec2 position, ParticleSettings settings);

/// Stars that twinkle here and there in a square of that side.
void AddSparkles(GameObject& parent, Vec2 position, float size);

/// Confetti that bursts each time its parent is shown.
void AddConfetti(GameObject& parent, Vec2 position);

/// Makes an object swell and shrink gently for ever.
void KeepBreathing(GameObject& object);

/// A picture that breathes in front of turning rays, among sparkles.
Image& AddShowpiece(GameObject& parent, Vec2 position, float size, Sprite sprite, Color rays = Kit::kGold);

/// The coin balance, for a window that spends coins without the coin overlay.
void AddCoinBalance(GameObject& canvas);
