#pragma once

#include "ui/windows/v_window.h"

class Label;

/// Shows the player's coins above the windows that change them.
class CoinsOverlayCanvas final : public VWindow {
public:
    Ref<Label> CoinsText;

    void Start() override;
};
