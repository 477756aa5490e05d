/*
 * Builds the panel's input widgets as rows of segments. A widget keeps its current value inside
 * the closures of its segments, so it is seeded once with the initial value and afterwards only
 * reports outwards through its callback. Text, number and date fields all go through `AppendField`
 * and differ in the `accept` function that checks and reports an edit. `AppendInput` picks the
 * widget for a type known only at run time, and enumerations become list selects.
 */
#include "ui/devpanel/ui_segment_extensions.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "config/exception_with_data.h"
#include "engine/core/json.h"
#include "platform/number_text.h"
#include "ui/devpanel/admin_ui_style.h"
#include "ui/devpanel/button_segment.h"

namespace UISegmentExtensions {
namespace {

// Whole-number fields share this set, so they can receive a "." as well, which `ParseTruncated`
// handles.
constexpr std::string_view kNumberCharacters = "0123456789.-";
constexpr float kListLabelUnits = 5;
constexpr float kListItemUnits = 3;

void AppendElement(UISegment& row, float units, std::function<void(const GuiRect&)> draw) {
    row.AppendChild(UISegment::Create({.units = units, .drawElem = std::move(draw)}));
}

// The name is copied into the closure, which outlives this call.
void AppendLabel(UISegment& row, const std::string& name, float units = 1) {
    AppendElement(row, units,
                  [name](const GuiRect& rect) { Gui::Label(rect, name, AdminUIStyle::LabelStyle); });
}

/// A row whose parts touch.
UISegment& AppendWidgetRow(UISegment& parent) {
    UISegment& row = AppendRow(parent);
    // Set explicitly, because an unset padding would be inherited from the parent.
    row.SetItemPadding(0);
    return row;
}

/// `accept` is given each edited text and answers whether it is valid.
UISegment& AppendField(UISegment& parent, const std::string& name, std::string text, std::string_view allowed,
                       std::function<bool(const std::string&)> accept) {
    UISegment& row = AppendWidgetRow(parent);
    if (!name.empty()) AppendLabel(row, name);
    // The closure is mutable because `text` and `valid` must persist from one draw to the next.
    // The initial text counts as valid without a check, since `accept` sees only edited text.
    AppendElement(row, 1, [=, valid = true](const GuiRect& rect) mutable {
        // Chosen before the field handles input, so a change of validity shows from the next draw
        // on.
        const GuiStyle& style = valid ? AdminUIStyle::TextFieldStyle : AdminUIStyle::InvalidTextFieldStyle;
        if (Gui::TextField(rect, text, style, name, allowed)) valid = accept(text);
    });
    return row;
}

/// A field's `accept` that reports each value that differs from the one before.
template <class T>
auto ReportParsed(T value, std::optional<T> (*parse)(std::string_view), std::function<void(T)> onChange) {
    // Remembers the last parsed value, not the last text. In an int field, going from "7" to "7.9"
    // parses to 7 again and reports nothing. Text that does not parse leaves the remembered value
    // alone, so returning to the same number is silent too.
    return [=](const std::string& text) mutable {
        const std::optional<T> parsed = parse(text);
        if (parsed && std::exchange(value, *parsed) != *parsed) onChange(value);
        return parsed.has_value();
    };
}

/// Drops the fraction from the text, since a double cannot hold every 64-bit number.
template <class T>
std::optional<T> ParseTruncated(std::string_view text) {
    // Judges the whole text first, because the cut below would hide a bad tail: "1.2.3" would pass
    // as 1.
    if (!NumberText::ParseDouble(text)) return std::nullopt;
    // Without a "." `find` gives `npos`, and `substr` then keeps the whole text.
    const std::string_view digits = text.substr(0, text.find('.'));
    // Text such as ".5" or "-.5" has no digits ahead of the point and counts as 0.
    const auto whole = digits.empty() || digits == "-" ? 0 : NumberText::ParseLong(digits);
    // A number too large for the type is invalid instead of wrapping round, such as 3000000000 for
    // a 32-bit int.
    return whole && std::in_range<T>(*whole) ? std::optional(static_cast<T>(*whole)) : std::nullopt;
}

// `std::type_identity_t` keeps `onChange` out of the deduction of `T`. This lets `AppendInput`
// pass its callback for `std::any`, which then receives each number wrapped in one.
template <class T>
UISegment& AppendNumber(UISegment& parent, const std::string& name, T initialValue,
                        std::optional<T> (*parse)(std::string_view),
                        std::type_identity_t<std::function<void(T)>> onChange) {
    return AppendField(parent, name, fmt::to_string(initialValue), kNumberCharacters,
                       ReportParsed(initialValue, parse, std::move(onChange)));
}

UISegment& AppendEnumInput(UISegment& parent, const InputType& type, const std::string& name,
                           int initialValue, std::function<void(int)> onChange) {
    const std::vector<std::string> members(type.enumNames.begin(), type.enumNames.end());
    // A value outside the names is passed on as an empty name, so that it selects nothing instead
    // of reading past the end.
    const bool isMember = initialValue >= 0 && initialValue < std::ssize(members);
    // The names are indexed by value, so the index that the list reports is the enumeration's
    // value.
    return AppendListSelect(
        parent, name, members, isMember ? members[initialValue] : "",
        [onChange = std::move(onChange)](const std::string&, int index) { onChange(index); });
}

}  // namespace

UISegment& AppendRow(UISegment& parent) {
    // The margin is zero explicitly, because an unset one would be inherited and shrink the row's
    // parts. The gap between the parts is still inherited.
    return parent.AppendChild(
        UISegment::Create({.innerAxis = Axis::Horizontal, .framePadding = AdminUIStyle::ZeroPadding}));
}

UISegment& AppendButton(UISegment& parent, std::string text, std::function<void()> action) {
    return parent.AppendChild(std::make_shared<ButtonSegment>(std::move(text), std::move(action)));
}

UISegment& AppendListSelect(UISegment& parent, const std::string& name, std::vector<std::string> items,
                            const std::string& initialSelectedItem,
                            std::function<void(const std::string&, int)> onSelectionChanged) {
    // When an item occurs twice, the first one is selected.
    const auto initial = std::ranges::find(items, initialSelectedItem);
    // Shared by both arrows and the item's label, whose closures are copies and must still see one
    // position. -1 stands for no selection.
    const auto index = std::make_shared<int>(initial == items.end() ? -1 : initial - items.begin());

    UISegment& row = AppendWidgetRow(parent);
    const auto appendArrow = [&](const std::string& arrow, int step) {
        // With three items, ">" is disabled at index 2, as 3 < 3 fails. At -1 only ">" works, and
        // it leads to the first item.
        const auto canStep = [=, count = std::ssize(items)] {
            return *index + step >= 0 && *index + step < count;
        };
        // Checks no range itself, so it relies on the button to honour `canStep`. The index moves
        // before the report, so a callback sees the new item already selected.
        const auto takeStep = [=] {
            *index += step;
            onSelectionChanged(items[*index], *index);
        };
        row.AppendChild(std::make_shared<ButtonSegment>(
            arrow, takeStep, ButtonOptions{.enabledPredicate = canStep, .name = name + arrow}));
    };

    if (!name.empty()) AppendLabel(row, name, kListLabelUnits);
    appendArrow("<", -1);
    // Reads the shared index at each draw, and so follows the arrows without being rebuilt.
    AppendElement(row, kListItemUnits, [items, index](const GuiRect& rect) {
        Gui::Label(rect, *index < 0 ? "" : items[*index], AdminUIStyle::ListSelectionItemStyle);
    });
    appendArrow(">", 1);
    return row;
}

UISegment& AppendTextInput(UISegment& parent, const std::string& name, std::string initialValue,
                           std::function<void(std::string)> onChange) {
    // Any text is valid here, so this field never turns red, and it reports each edit without
    // comparing it with the previous text.
    return AppendField(parent, name, std::move(initialValue), {},
                       [onChange = std::move(onChange)](const std::string& text) {
                           onChange(text);
                           return true;
                       });
}

UISegment& AppendDoubleInput(UISegment& parent, const std::string& name, double initialValue,
                             std::function<void(double)> onChange) {
    return AppendNumber(parent, name, initialValue, NumberText::ParseDouble, std::move(onChange));
}

UISegment& AppendDateTimeInput(UISegment& parent, const std::string& name, DateTime initialValue,
                               std::function<void(DateTime)> onChange) {
    // The field opens with the text of `ToString`, and edits are read by `DateTime::Parse`, so the
    // user has to keep to a form that it accepts.
    return AppendField(parent, name, initialValue.ToString(), {},
                       ReportParsed(initialValue, DateTime::Parse, std::move(onChange)));
}

UISegment& AppendBoolInput(UISegment& parent, const std::string& name, bool initialValue,
                           std::function<void(bool)> onChange) {
    UISegment& row = AppendWidgetRow(parent);
    AppendLabel(row, name);
    // The closure holds the current value. A click flips it before the report, and the new caption
    // shows from the next draw.
    AppendElement(row, 1, [=, value = initialValue](const GuiRect& rect) mutable {
        if (!Gui::Button(rect, value ? "True" : "False", AdminUIStyle::ButtonStyle, name)) return;
        value = !value;
        onChange(value);
    });
    return row;
}

UISegment& AppendInput(UISegment& parent, const InputType& type, const std::string& name,
                       const std::any& initialValue, const std::function<void(const std::any&)>& onChange) {
    using std::any_cast;
    // Must come before the test for int, because an enumeration also has int as its held type and
    // would get a number field.
    if (!type.enumNames.empty()) {
        return AppendEnumInput(parent, type, name, any_cast<int>(initialValue), onChange);
    }
    if (type.held == typeid(int)) {
        // `onChange` takes a `std::any`, so the reported number arrives there with exactly the
        // held type. The same goes for the other branches.
        return AppendNumber(parent, name, any_cast<int>(initialValue), ParseTruncated<int>, onChange);
    }
    if (type.held == typeid(int64_t)) {
        return AppendNumber(parent, name, any_cast<int64_t>(initialValue), ParseTruncated<int64_t>, onChange);
    }
    if (type.held == typeid(float)) {
        return AppendNumber(parent, name, any_cast<float>(initialValue), NumberText::ParseFloat, onChange);
    }
    // No state property has this type, as `HeldType` never yields it. It comes from
    // `InputType::Of<double>()`.
    if (type.held == typeid(double)) {
        return AppendDoubleInput(parent, name, any_cast<double>(initialValue), onChange);
    }
    if (type.held == typeid(DateTime)) {
        return AppendDateTimeInput(parent, name, any_cast<DateTime>(initialValue), onChange);
    }
    if (type.held == typeid(bool)) {
        return AppendBoolInput(parent, name, any_cast<bool>(initialValue), onChange);
    }
    // A null text is shown as empty. Once edited, it is reported as a string, so clearing the
    // field gives an empty string and not null.
    if (type.held == typeid(std::string)) {
        return AppendTextInput(parent, name,
                               initialValue.has_value() ? any_cast<std::string>(initialValue) : "", onChange);
    }
    throw ExceptionWithData("Invalid input type", Json{{"name", name}, {"type", type.name}});
}

}  // namespace UISegmentExtensions
