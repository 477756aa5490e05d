/*
 * Turns JSON objects into property bags and URL query strings. The query builder takes its members
 * from `ObjectPublicFieldsToDict`, so it throws for the same input, then passes each value through
 * `TextOf` and the URL escaping.
 */
#include "foundation/helpers/type_extensions.h"

#include <stdexcept>

#include "foundation/helpers/string_extensions.h"
#include "platform/number_text.h"

namespace TypeExtensions {

std::string TextOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return NumberText::Format(value.get<double>());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json ObjectPublicFieldsToDict(const Json& obj) {
    if (!obj.is_object()) throw std::invalid_argument("The value has no named members");
    return obj;
}

Json ObjectPublicPropertiesToDict(const Json& obj) {
    return ObjectPublicFieldsToDict(obj);
}

std::string ObjectPublicFieldsToQueryString(const Json& obj) {
    // Needs a name, since `items()` refers to the object during the loop.
    const Json fields = ObjectPublicFieldsToDict(obj);
    std::string query;
    for (const auto& [name, value] : fields.items()) {
        // Skipped before the "&" is added: a = 1, b = null, c = "x y" gives "a=1&c=x+y".
        if (value.is_null()) continue;
        query += (query.empty() ? "" : "&") + name + "=" + StringExtensions::EscapeUrl(TextOf(value));
    }
    return query;
}

}  // namespace TypeExtensions
