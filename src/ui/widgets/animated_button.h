#pragma once

#include "engine/async/task.h"
#include "engine/canvas/pointer_handler.h"
#include "engine/core/event.h"

class Animator;

/// A button that fires its animator's "Pressed" trigger and reports the click a moment later, twice a second
/// at most. Its waits count scaled time.
class AnimatedButton final : public PointerHandler {
public:
    using ButtonClickedEvent = Event<>;

    /// May be replaced as a whole.
    ButtonClickedEvent onClick;

    void Start() override;
    bool IsClickable() const override { return true; }
    void OnClick() override;

private:
    Task<> Press();
    Task<> BlockInputBriefly();

    Ref<Animator> animator_;
    bool blockInput_ = false;
};
