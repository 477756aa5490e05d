#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"
#include "ui/devpanel/input_type.h"
#include "ui/devpanel/ui_segment.h"

/// Each of these appends a widget of one unit and returns its segment. An empty `name` means no label. A
/// field whose text is no value of its type turns red and reports nothing.
namespace UISegmentExtensions {

/// An empty row without a margin.
UISegment& AppendRow(UISegment& parent);

UISegment& AppendButton(UISegment& parent, std::string text, std::function<void()> action);

/// Steps through `items` with "<" and ">". An initial item that is not among them selects nothing.
UISegment& AppendListSelect(UISegment& parent, const std::string& name, std::vector<std::string> items,
                            const std::string& initialSelectedItem,
                            std::function<void(const std::string& item, int index)> onSelectionChanged);

UISegment& AppendTextInput(UISegment& parent, const std::string& name, std::string initialValue,
                           std::function<void(std::string)> onChange);
UISegment& AppendDoubleInput(UISegment& parent, const std::string& name, double initialValue,
                             std::function<void(double)> onChange);
UISegment& AppendDateTimeInput(UISegment& parent, const std::string& name, DateTime initialValue,
                               std::function<void(DateTime)> onChange);
UISegment& AppendBoolInput(UISegment& parent, const std::string& name, bool initialValue,
                           std::function<void(bool)> onChange);

/// The editor that suits the type. Throws `ExceptionWithData` for a type without one, and `std::bad_any_cast`
/// when the initial value is of another type; only text may be null.
UISegment& AppendInput(UISegment& parent, const InputType& type, const std::string& name,
                       const std::any& initialValue, const std::function<void(const std::any&)>& onChange);

}  // namespace UISegmentExtensions
