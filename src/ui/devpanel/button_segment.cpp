#include "ui/devpanel/button_segment.h"

#include <utility>

#include "ui/devpanel/admin_ui_style.h"

ButtonSegment::ButtonSegment(std::function<std::string()> textGetter, std::function<void()> onClick,
                             ButtonOptions options)
    : UISegment({.activePredicate = options.activePredicate}) {
    DrawElem = [textGetter = std::move(textGetter), onClick = std::move(onClick),
                options = std::move(options)](const GuiRect& rect) {
        const bool enabled = !options.enabledPredicate || options.enabledPredicate();
        const GuiStyle& style = enabled ? AdminUIStyle::ButtonStyle : AdminUIStyle::DisabledButtonStyle;
        if (Gui::Button(rect, textGetter(), style, options.name) && enabled) onClick();
    };
}

ButtonSegment::ButtonSegment(std::string text, std::function<void()> onClick, ButtonOptions options)
    : ButtonSegment([text = std::move(text)] { return text; }, std::move(onClick), std::move(options)) {}
