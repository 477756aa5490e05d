#pragma once

#include "ui/windows/v_window.h"

class Label;
class MetaButton;

/// Tells how many free chests are waiting, or when the next one comes, and opens one. It closes with false.
class OpenChestCanvas final : public VWindow {
public:
    Ref<Label> InfoText;
    Ref<MetaButton> OpenButton;

    /// Takes the payment and closes; a chest that was paid for spins the wheel, and then the window returns.
    Task<> ClickOpen();

    void OnEnable() override;
};
