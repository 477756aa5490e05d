/*
 * Turns a property's value into text and back, with a `StateValueType` beside it to say what the
 * bare variant cannot. Writing dispatches on the alternative the variant holds, while parsing
 * dispatches on the type's kind. A failed parse ends in `std::invalid_argument`.
 */
#include "foundation/state/state_value.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/helpers/string_extensions.h"
#include "platform/number_text.h"

namespace {

struct TextForm {
    const StateValueType& type;

    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(DateTime value) const { return value.ToString(); }
    // Plain ints and enumerations both arrive here. With three names, 1 gives the second name and
    // 3 gives "3"; without names the range is empty, so the number is written.
    std::string operator()(int value) const {
        const bool named = value >= 0 && value < std::ssize(type.enumNames);
        return named ? std::string(type.enumNames[value]) : std::to_string(value);
    }
    // Takes int64_t, float and string, which have no exact overload above.
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

template <class T>
StateValue Parsed(const std::optional<T>& value) {
    // The parsers report bad text as an empty optional, which becomes an exception here.
    if (!value) throw std::invalid_argument("The text is not in a valid format");
    return *value;
}

}  // namespace

std::string StateValueToString(const StateValue& value, const StateValueType& type) {
    return std::visit(TextForm{type}, value);
}

StateValue ParseStateValue(std::string_view text, const StateValueType& type) {
    switch (type.kind) {
        case StateValueKind::Int:
            return Parsed(StringExtensions::ToInt(text));
        case StateValueKind::Long:
            return Parsed(NumberText::ParseLong(text));
        case StateValueKind::Float:
            return Parsed(StringExtensions::ToFloat(text));
        case StateValueKind::Bool:
            return Parsed(StringExtensions::ToBool(text));
        case StateValueKind::DateTime:
            return Parsed(DateTime::Parse(text));
        case StateValueKind::String:
        case StateValueKind::Enum:
            break;
    }
    throw std::invalid_argument("The type has no parse operation");
}
