#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "foundation/bootstrap/service_base.h"

/// Opens the developer panel when the unlock key, or five fingers, are held. Outside the editor that works
/// only in the developer country, and as a rule only after a secret pattern of six taps.
class AdminService final : public ServiceBaseOf<AdminService> {
public:
    AdminService();

    void Start() override;
    void Update() override;

private:
    void OnTap(Vec2 point);
    bool FitsNextStep(Vec2 point) const;
    bool IsArmed() const;

    /// Where each tap after the first lies from the one before: U, D, L or R.
    std::string tapDirections_;
    Key unlockKey_ = Key::F12;
    /// When the present hold began, in unscaled seconds; negative while nothing is held.
    float resetStickyStart_ = -1;
    float waitDurationSec_;
    /// Fitting taps so far, and one more than the whole pattern once a hold has begun.
    int seqCount_ = 0;
    double lastTap_ = 0;
    Vec2 lastP_{0, 0};
    /// The first two taps span the heights that the others must keep to.
    float top_ = 0;
    float bottom_ = 0;
};
