#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/state/state_property_base.h"

/// The untyped face of a map that is stored whole, as one JSON text, after every change. It raises no events.
/// An argument of another type than the map's throws and changes nothing.
class DictStateProperty : public StatePropertyBase {
public:
    using Items = std::vector<std::pair<StateValue, StateValue>>;

    bool IsSingle() const final { return false; }

    virtual StateValueType KeyType() const = 0;
    virtual StateValueType ValueType() const = 0;
    virtual int Count() const = 0;
    virtual Items ItemsAsObjectPairs() const = 0;
    std::vector<StateValue> ValuesAsObjects() const;
    /// The key type's default; null for text, which is not a valid key.
    virtual StateValue GetInitialKeyObject() const = 0;
    virtual StateValue GetInitialValueObject() const = 0;
    virtual StateValue GetValueAsObject(const StateValue& key) const = 0;
    virtual void SetValueAsObject(const StateValue& key, const StateValue& value) = 0;
    virtual void RemoveAsObject(const StateValue& key) = 0;
    void Clear();

    /// Reads the map from the store; text that is no such map is logged and read as empty.
    void LoadSync();
    void SaveSync() const;

protected:
    DictStateProperty(StateBase* state, std::string name, PersistTiming persistTiming)
        : StatePropertyBase(state, std::move(name), persistTiming, std::nullopt) {}

private:
    virtual void ReplaceItems(const Items& items) = 0;
};

template <class TKey, class TValue>
class DictStatePropertyOf final : public DictStateProperty {
public:
    /// Loads at once. `initialValueGetter` answers the reads of missing keys.
    explicit DictStatePropertyOf(std::string name, std::function<TValue()> initialValueGetter = {},
                                 PersistTiming persistTiming = PersistTiming::OnQuit)
        : DictStatePropertyOf(nullptr, std::move(name), std::move(initialValueGetter), persistTiming) {}

    /// A dictionary declared in a state class, which passes `this`.
    DictStatePropertyOf(StateBase* state, std::string name, std::function<TValue()> initialValueGetter = {},
                        PersistTiming persistTiming = PersistTiming::OnQuit)
        : DictStateProperty(state, std::move(name), persistTiming),
          initialValueGetter_(std::move(initialValueGetter)) {
        LoadSync();
    }

    /// A missing key gives the initial value and is not inserted.
    TValue GetValue(const TKey& key) const {
        if (const auto found = cachedValues_.find(key); found != cachedValues_.end()) return found->second;
        return initialValueGetter_ ? initialValueGetter_() : TValue{};
    }

    void SetValue(const TKey& key, const TValue& value) { SetValues({{key, value}}); }

    /// Saves once, after all the pairs.
    void SetValues(const std::map<TKey, TValue>& values) {
        for (const auto& [key, value] : values) cachedValues_[key] = value;
        SaveSync();
    }

    void Remove(const TKey& key) {
        cachedValues_.erase(key);
        SaveSync();
    }

    TKey GetInitialKey() const { return {}; }
    TValue GetInitialValue() const { return {}; }

    StateValueType KeyType() const override { return StateValueTypeOf<TKey>(); }
    StateValueType ValueType() const override { return StateValueTypeOf<TValue>(); }
    int Count() const override { return static_cast<int>(cachedValues_.size()); }

    Items ItemsAsObjectPairs() const override {
        Items items;
        for (const auto& [key, value] : cachedValues_)
            items.emplace_back(ToStateValue(key), ToStateValue(value));
        return items;
    }

    StateValue GetInitialKeyObject() const override {
        return KeyType().kind == StateValueKind::String ? StateValue() : ToStateValue(GetInitialKey());
    }
    StateValue GetInitialValueObject() const override { return ToStateValue(GetInitialValue()); }
    StateValue GetValueAsObject(const StateValue& key) const override {
        return ToStateValue(GetValue(ToKey(key)));
    }
    void SetValueAsObject(const StateValue& key, const StateValue& value) override {
        SetValue(ToKey(key), FromStateValue<TValue>(value));
    }
    void RemoveAsObject(const StateValue& key) override { Remove(ToKey(key)); }

private:
    static TKey ToKey(const StateValue& key) {
        if (std::holds_alternative<std::monostate>(key))
            throw std::invalid_argument("The key must not be null");
        return FromStateValue<TKey>(key);
    }

    void ReplaceItems(const Items& items) override {
        cachedValues_.clear();
        for (const auto& [key, value] : items) cachedValues_[ToKey(key)] = FromStateValue<TValue>(value);
    }

    std::map<TKey, TValue> cachedValues_;
    std::function<TValue()> initialValueGetter_;
};
