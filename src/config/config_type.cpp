/*
 * Gives access by name and as JSON to the fields of a configuration class, through member pointers
 * whose place in the variant also tells the field's type.
 */
#include "config/config_type.h"

#include <algorithm>

#include "platform/number_text.h"

ConfigField::ConfigField(std::string name, Member member, const std::vector<Rule>& rules)
    : Name(std::move(name)), member_(member) {
    for (const Rule& rule : rules) {
        if (const auto* relevantIf = std::get_if<RelevantIfAttribute>(&rule)) {
            RelevantIfAttributes.push_back(*relevantIf);
        } else {
            RelevantOnFlavorAttributes.push_back(std::get<RelevantOnFlavor>(rule));
        }
    }
}

ConfigValueType ConfigField::Type() const {
    // Holds only while Member and ConfigValueType list the types in the same order.
    return static_cast<ConfigValueType>(member_.index());
}

Json ConfigField::Get(const ConfigBase& config) const {
    if (const auto* member = std::get_if<float ConfigBase::*>(&member_))
        return NumberText::Widen(config.**member);
    return std::visit([&config](auto member) { return Json(config.*member); }, member_);
}

void ConfigField::Set(ConfigBase& config, const Json& value) const {
    std::visit(
        [&]<typename T>(T ConfigBase::* member) { config.*member = value.is_null() ? T() : value.get<T>(); },
        member_);
}

const ConfigField* ConfigType::Find(std::string_view name) const {
    // The first match wins, so a class's own field hides an inherited one of the same name. The
    // pointer is valid until Fields changes.
    const auto found = std::ranges::find(Fields, name, &ConfigField::Name);
    return found == Fields.end() ? nullptr : &*found;
}
