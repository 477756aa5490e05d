#pragma once

#include "engine/canvas/button.h"

/// A button that is tinted when pressed, and whose clicks are reported and heard.
class VbuttonColor : public Button {
public:
    void Start() override;
};

/// The game's usual button: the same, and it gives under a press.
class Vbutton final : public VbuttonColor {
public:
    void Start() override;
};
