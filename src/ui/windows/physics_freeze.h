#pragma once

#include <optional>

#include "foundation/async/scope_counter.h"

/// Counts the scopes during which touch input is regarded as disabled.
class TouchDissabledScope final : public ScopeCounter<TouchDissabledScope> {
public:
    TouchDissabledScope() {}
};

/// Holds the time scale at 0, then restores the one it found. Nested freezes end in reverse order.
class PhysicsFreeze {
public:
    PhysicsFreeze();
    PhysicsFreeze(PhysicsFreeze&& other) noexcept;
    PhysicsFreeze& operator=(PhysicsFreeze&&) = delete;
    ~PhysicsFreeze() { Dispose(); }

    /// Ends the freeze early; later calls do nothing.
    void Dispose();

private:
    /// Empty once disposed.
    std::optional<float> prevTime_;
    TouchDissabledScope touchDissabledScope_;
};
