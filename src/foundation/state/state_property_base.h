#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "foundation/state/state_value.h"

class StateBase;

/// When a property touches the preference store.
enum class PersistTiming {
    /// The value lives in memory only.
    Never = 0,
    /// Every change goes into the store, which reaches storage by the time the app quits.
    OnQuit = 1,
    /// Every change is flushed to storage at once.
    Immediately = 2,
};

/// A named, persistent value. Main thread only.
class StatePropertyBase {
public:
    /// Set once the developer panel has wiped the saved data, so that no property puts a value back.
    static inline bool IsDeletingStateAndQuitting = false;

    /// Raised after each change of a single value, following `OnChange`.
    Event<> OnChangeNoParams;

    StatePropertyBase(const StatePropertyBase&) = delete;
    StatePropertyBase& operator=(const StatePropertyBase&) = delete;
    virtual ~StatePropertyBase() = default;

    const std::string& Name() const { return name_; }
    /// False for a dictionary.
    virtual bool IsSingle() const = 0;

    /// Calls the action now and after every change.
    Subscription Bind(const Object& owner, std::function<void()> action);

    /// The type's own equality, except that NaN equals NaN.
    template <class T>
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        }
        return a == b;
    }

protected:
    /// Joins the properties of `state`, unless that is null.
    StatePropertyBase(StateBase* state, std::string name, PersistTiming persistTiming,
                      const std::optional<std::string>& legacyPrefName);

    /// The preference key: the legacy key, or "game." and the name.
    const std::string& SettingName() const { return settingName_; }
    PersistTiming Timing() const { return persistTiming_; }

private:
    std::string name_;
    std::string settingName_;
    PersistTiming persistTiming_;
};

/// The untyped face of a property that holds one value.
class SingleStatePropertyBase : public StatePropertyBase {
public:
    bool IsSingle() const final { return true; }

    virtual StateValueType PropertyType() const = 0;
    virtual StateValue ValueAsObject() const = 0;
    /// Throws, changing nothing, when the value is of another type.
    virtual void SetValueAsObject(const StateValue& value) = 0;

    /// Whether a value was written in this run or the store holds one.
    bool ValueSet() const;
    std::string ToString() const;

protected:
    using StatePropertyBase::StatePropertyBase;

    void MarkValueSet() { valueSet_ = true; }
    /// The stored value, or `initial` when there is none or the timing is `Never`.
    StateValue Load(const StateValue& initial) const;
    /// Puts the current value into the store, as far as the timing allows.
    void Persist() const;

private:
    bool valueSet_ = false;
};
