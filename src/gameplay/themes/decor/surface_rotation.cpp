/*
 * Casts a ray from the parent along the parent's own downward direction and turns the object
 * towards the slope it hits. `Start` takes that angle at once, while `Update` approaches it
 * gradually and pauses while `rotate` is off.
 */
#include "gameplay/themes/decor/surface_rotation.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace Vantrel::Tessikit {

void SurfaceRotation::SetRotationSpeed(float speed) {
    if (speed > 0) rotationSpeed_ = speed;
}

void SurfaceRotation::Start() {
    if (const auto rotation = GroundRotation()) GetObject().SetRotation(*rotation);
}

void SurfaceRotation::Update() {
    FollowVisibility();
    if (!rotate) return;
    // Without a hit the last target stays in force, so the object finishes its turn over a gap;
    // until `Update` first finds ground, the target is 0.
    targetRotation_ = GroundRotation().value_or(targetRotation_);
    const float rotation = GetObject().Rotation();
    // At a speed of 2, a frame of 0.02 seconds makes 4% of the remaining turn. Without the clamp,
    // a frame longer than half a second would overshoot the target.
    GetObject().SetRotation(rotation +
                            DeltaAngle(rotation, targetRotation_) * Clamp01(Time::Delta() * rotationSpeed_));
}

std::optional<float> SurfaceRotation::GroundRotation() const {
    const GameObject* parent = GetObject().Parent();
    if (!parent) return std::nullopt;
    const auto hit = Physics::Raycast(parent->Position(), Rotated({0, -1}, parent->Rotation()), terrainLayer);
    if (!hit) return std::nullopt;
    // Level ground has the normal (0, 1) and gives 0 degrees; with an unrotated parent, (-0.7,
    // 0.7) gives 45.
    return glm::degrees(std::atan2(-hit->normal.x, hit->normal.y)) + parent->Rotation();
}

void SurfaceRotation::FollowVisibility() {
    const Renderer* renderer = GetObject().TryGet<Renderer>();
    const bool visible = renderer && renderer->IsVisible();
    // Acts only when visibility changes, so a value given to `rotate` from outside holds until the
    // next change.
    if (std::exchange(wasVisible_, visible) != visible) rotate = visible;
}

}  // namespace Vantrel::Tessikit
