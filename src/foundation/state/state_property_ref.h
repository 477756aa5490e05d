#pragma once

#include <string>
#include <utility>

#include "foundation/helpers/object_extensions.h"
#include "foundation/state/state_base.h"

/// Names a property of the root state, for a component's settings.
struct StatePropertyRef {
    std::string SerializedName;
};

template <class T>
class StatePropertyRefOf : public StatePropertyRef {
public:
    StatePropertyRefOf() = default;
    explicit StatePropertyRefOf(std::string name) : StatePropertyRef{std::move(name)} {}

    /// The property, looked up on first use; throws when the root state has no such single `T`.
    StatePropertyBaseOf<T>& StateProperty() const {
        if (!stateProperty_) {
            const StateBase* root =
                ObjectExtensions::ThrowIfNull(StateBase::GetRootState(), "There is no root state");
            stateProperty_ = &root->GetSingleProp<T>(SerializedName);
        }
        return *stateProperty_;
    }

private:
    mutable StatePropertyBaseOf<T>* stateProperty_ = nullptr;
};

using IntStatePropertyRef = StatePropertyRefOf<int>;
using BoolStatePropertyRef = StatePropertyRefOf<bool>;
