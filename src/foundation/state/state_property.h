#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "foundation/state/state_property_base.h"

template <class T>
struct StatePropertyOptions {
    PersistTiming persistTiming = PersistTiming::OnQuit;
    /// Corrects the loaded value, once and without an event.
    std::function<T(T)> persistedValueFixer = {};
    /// The preference key to use in place of "game." and the name.
    std::optional<std::string> legacyPrefName = {};
};

/// A persistent value, loaded on its first read and cached for the rest of the run.
template <class T>
class StatePropertyBaseOf : public SingleStatePropertyBase {
public:
    /// Raised with the previous and the current value after each change.
    Event<T, T> OnChange;

    /// A property on its own. `initialValueGetter` is asked at the first read; its answer is not stored.
    explicit StatePropertyBaseOf(std::string name, std::function<T()> initialValueGetter = {},
                                 StatePropertyOptions<T> options = {})
        : StatePropertyBaseOf(nullptr, std::move(name), std::move(initialValueGetter), std::move(options)) {}

    /// A property declared in a state class, which passes `this`.
    StatePropertyBaseOf(StateBase* state, std::string name, std::function<T()> initialValueGetter = {},
                        StatePropertyOptions<T> options = {})
        : SingleStatePropertyBase(state, std::move(name), options.persistTiming, options.legacyPrefName),
          initialValueGetter_(std::move(initialValueGetter)),
          persistedValueFixer_(std::move(options.persistedValueFixer)) {}

    T Value() const;
    /// Stores and reports a new value. It does not load first: before any read, `T{}` counts as the previous.
    void SetValue(T value);
    operator T() const { return Value(); }

    using StatePropertyBase::Bind;
    /// Calls the action with the value now and after every change.
    Subscription Bind(const Object& owner, std::function<void(T)> action);

    StateValueType PropertyType() const final { return StateValueTypeOf<T>(); }
    StateValue ValueAsObject() const final { return ToStateValue(Value()); }
    void SetValueAsObject(const StateValue& value) final { SetValue(FromStateValue<T>(value)); }

private:
    std::function<T()> initialValueGetter_;
    std::function<T(T)> persistedValueFixer_;
    mutable T cachedValue_{};
    mutable bool hasCachedValue_ = false;
};

template <class T>
T StatePropertyBaseOf<T>::Value() const {
    if (hasCachedValue_) return cachedValue_;
    cachedValue_ = FromStateValue<T>(Load(ToStateValue(initialValueGetter_ ? initialValueGetter_() : T{})));
    hasCachedValue_ = true;
    if (!persistedValueFixer_) return cachedValue_;
    if (const T fixed = persistedValueFixer_(cachedValue_); !AreEqual(fixed, cachedValue_)) {
        cachedValue_ = fixed;
        Persist();
    }
    return cachedValue_;
}

template <class T>
void StatePropertyBaseOf<T>::SetValue(T value) {
    MarkValueSet();
    if (hasCachedValue_ && AreEqual(cachedValue_, value)) return;
    const T previous = std::exchange(cachedValue_, value);
    hasCachedValue_ = true;
    Persist();
    OnChange.Raise(previous, value);
    OnChangeNoParams.Raise();
}

template <class T>
Subscription StatePropertyBaseOf<T>::Bind(const Object& owner, std::function<void(T)> action) {
    action(Value());
    return OnChange.Subscribe(owner, [action = std::move(action)](T, T current) { action(current); });
}

extern template class StatePropertyBaseOf<int>;
extern template class StatePropertyBaseOf<int64_t>;
extern template class StatePropertyBaseOf<float>;
extern template class StatePropertyBaseOf<std::optional<std::string>>;
extern template class StatePropertyBaseOf<bool>;
extern template class StatePropertyBaseOf<DateTime>;

class IntStateProperty : public StatePropertyBaseOf<int> {
public:
    using StatePropertyBaseOf::StatePropertyBaseOf;

    /// Wraps around on overflow.
    void Add(int count);
    /// Takes `count` away and returns true, unless the value is smaller than that.
    bool SubtractIfPossible(int count);
};

using LongStateProperty = StatePropertyBaseOf<int64_t>;
using FloatStateProperty = StatePropertyBaseOf<float>;
/// Null text, the default, differs from empty text.
using StringStateProperty = StatePropertyBaseOf<std::optional<std::string>>;
using BoolStateProperty = StatePropertyBaseOf<bool>;
using DateTimeStateProperty = StatePropertyBaseOf<DateTime>;

template <class TEnum>
    requires std::is_same_v<std::underlying_type_t<TEnum>, int>
using EnumStateProperty = StatePropertyBaseOf<TEnum>;
