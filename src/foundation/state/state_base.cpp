/*
 * Builds the tree of states and finds properties in it by name. A state given a parent adds itself
 * to that parent's list on construction, and lookups walk a flattened list made afresh for each
 * call. Text overrides go through the same lookup, are parsed to the property's type and are then
 * set like any other value.
 */
#include "foundation/state/state_base.h"

#include <fmt/format.h>

#include "foundation/diagnostics/debug_x.h"

namespace {

std::optional<StateValue> TryParse(const std::string& text, const StateValueType& type) {
    try {
        return ParseStateValue(text, type);
    } catch (const std::exception& error) {
        DebugX::LogError(
            fmt::format("Failed to parse state value '{}' to type {}: {}", text, type.name, error.what()));
        return std::nullopt;
    }
}

}  // namespace

StateBase::StateBase(std::string name, StateBase* parent) : name_(std::move(name)) {
    if (name_ == "State") {
        if (rootState_) throw std::logic_error("Multiple classes names 'State' derive from 'StateBase'");
        rootState_ = this;
    }
    if (parent) parent->subStates_.push_back(this);
}

StateBase::~StateBase() {
    // Another state's destruction leaves the root registered; once the root itself is gone, a new
    // one may be built.
    if (rootState_ == this) rootState_ = nullptr;
}

StatePropertyBase& StateBase::GetProp(const std::string& stateFieldName) const {
    // The first match wins, so a property declared here hides one of the same name in a sub-state.
    for (StatePropertyBase* property : TreeProperties()) {
        if (property->Name() == stateFieldName) return *property;
    }
    throw std::logic_error("State property '" + stateFieldName + "' was not found");
}

void StateBase::SetStateValuesFromStrings(
    const std::vector<std::pair<std::string, std::string>>& stateOverrides) {
    for (const auto& [name, text] : stateOverrides) {
        // A dictionary fails this cast and is passed over without a log entry.
        auto* property = dynamic_cast<SingleStatePropertyBase*>(&GetProp(name));
        if (!property) continue;
        const auto value = TryParse(text, property->PropertyType());
        if (!value) continue;
        property->SetValueAsObject(*value);
        DebugX::Log(fmt::format("State value set: {} = {}", name, text));
    }
}

std::vector<StatePropertyBase*> StateBase::TreeProperties() const {
    std::vector<StatePropertyBase*> properties = stateProperties_;
    for (const StateBase* subState : subStates_) {
        for (StatePropertyBase* property : subState->TreeProperties()) properties.push_back(property);
    }
    return properties;
}
