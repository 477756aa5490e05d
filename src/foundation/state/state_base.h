#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/state/state_property.h"

class UISegment;

/// A node of the state tree. Its properties and sub-states are public fields that are given `this`, which
/// lists them in declaration order. The one named "State" is the root.
class StateBase {
public:
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase();

    /// Null before the start-up has built the root.
    static StateBase* GetRootState() { return rootState_; }

    const std::string& GetName() const { return name_; }
    const std::vector<StatePropertyBase*>& StateProperties() const { return stateProperties_; }
    const std::vector<StateBase*>& SubStates() const { return subStates_; }

    /// The property of that declared name, here or else in a sub-state; throws when there is none.
    StatePropertyBase& GetProp(const std::string& stateFieldName) const;

    /// The same; also throws unless the property holds a single `T`.
    template <class T>
    StatePropertyBaseOf<T>& GetSingleProp(const std::string& stateFieldName) const {
        if (auto* property = dynamic_cast<StatePropertyBaseOf<T>*>(&GetProp(stateFieldName)))
            return *property;
        throw std::logic_error("State property '" + stateFieldName + "' is not of type '" +
                               std::string(StateValueTypeOf<T>().name) + "'");
    }

    /// Every property that holds a single `T`: this state's first, then each sub-state's.
    template <class T>
    std::vector<StatePropertyBaseOf<T>*> GetSingleStateProperties() const {
        std::vector<StatePropertyBaseOf<T>*> matches;
        for (StatePropertyBase* property : TreeProperties()) {
            if (auto* match = dynamic_cast<StatePropertyBaseOf<T>*>(property)) matches.push_back(match);
        }
        return matches;
    }

    /// Sets properties from (name, text) pairs. A text that does not parse is logged and skipped; an unknown
    /// name throws and leaves the rest unapplied.
    void SetStateValuesFromStrings(const std::vector<std::pair<std::string, std::string>>& stateOverrides);

    /// Adds the button that opens this state's page to the developer panel, or to one of its segments.
    void AddAdminUIPanel();
    void AddAdminUIPanelTo(UISegment& uiSegment);

protected:
    /// `name` is the class's own; a sub-state also passes the state that declares it.
    explicit StateBase(std::string name, StateBase* parent = nullptr);

private:
    friend class StatePropertyBase;

    std::vector<StatePropertyBase*> TreeProperties() const;

    static inline StateBase* rootState_ = nullptr;

    std::string name_;
    std::vector<StatePropertyBase*> stateProperties_;
    std::vector<StateBase*> subStates_;
};
