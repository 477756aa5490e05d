#pragma once

#include <functional>
#include <string>

#include "ui/devpanel/ui_segment.h"

/// Unset predicates mean always.
struct ButtonOptions {
    std::function<bool()> activePredicate = {};
    /// A disabled button is greyed and ignores clicks.
    std::function<bool()> enabledPredicate = {};
    /// What tools find it by, besides its text.
    std::string name = {};
};

/// A button that fills its segment.
class ButtonSegment final : public UISegment {
public:
    ButtonSegment(std::function<std::string()> textGetter, std::function<void()> onClick,
                  ButtonOptions options = {});
    ButtonSegment(std::string text, std::function<void()> onClick, ButtonOptions options = {});
};
