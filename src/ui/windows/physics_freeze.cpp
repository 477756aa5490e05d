/*
 * Stops time for the length of a scope and puts back the scale it found.
 */
#include "ui/windows/physics_freeze.h"

#include <utility>

#include "engine/core/time.h"

PhysicsFreeze::PhysicsFreeze() : prevTime_(Time::Scale()) {
    Time::SetScale(0);
}

// The source is left empty, so its destructor does not restart time.
PhysicsFreeze::PhysicsFreeze(PhysicsFreeze&& other) noexcept
    : prevTime_(std::exchange(other.prevTime_, std::nullopt)),
      touchDissabledScope_(std::move(other.touchDissabledScope_)) {}

void PhysicsFreeze::Dispose() {
    if (const auto scale = std::exchange(prevTime_, std::nullopt)) Time::SetScale(*scale);
    touchDissabledScope_.Dispose();
}
