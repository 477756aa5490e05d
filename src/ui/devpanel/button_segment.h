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
    /// Only as wide as its text with a margin, in the middle of the segment.
    bool fitText = false;
};

/// A button that fills its segment, or the middle of it.
class ButtonSegment final : public UISegment {
public:
    ButtonSegment(std::function<std::string()> textGetter, std::function<void()> onClick,
                  ButtonOptions options = {});
    ButtonSegment(std::string text, std::function<void()> onClick, ButtonOptions options = {});
};
