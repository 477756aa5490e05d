#pragma once

#include "foundation/bootstrap/service_base.h"

/// Turns the app's start, quit and real changes of focus and pause into moments of `GameCentral`.
class GameCentralService final : public ServiceBaseOf<GameCentralService> {
public:
    void Start() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

private:
    bool isFocused_ = true;
    bool isPaused_ = false;
};
