#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/bound/config_property_ref.h"
#include "engine/scene/component.h"

/// Switches its object on or off by a key, when it wakes and again on `ABGameObjectSetActive::AwakeAll`.
/// The object has to start active, since an inactive one never wakes.
class IAwake : public Component {
public:
    /// Inverts the outcome.
    bool NotValue = false;

    void Awake() final;

protected:
    virtual bool ReadKey() const = 0;
};

/// Active while a bool key is true, or while a text key equals `StringValue`.
class ABGameObjectSetActive final : public IAwake {
public:
    /// Every switch of the three kinds that has woken.
    static inline std::vector<Ref<IAwake>> All;

    /// Makes every switch that still exists apply its key again.
    static void AwakeAll();

    explicit ABGameObjectSetActive(std::string key = "", std::string stringValue = "")
        : conf_key(std::move(key)), StringValue(std::move(stringValue)) {}

    std::string conf_key;
    std::string StringValue;

private:
    bool ReadKey() const override;
};

/// Active while a bool key is true.
class ABGameObjectSetActiveBool final : public IAwake {
public:
    explicit ABGameObjectSetActiveBool(std::string key = "") : ConfKey{{std::move(key)}} {}

    BoolConfigPropertyRef ConfKey;

private:
    bool ReadKey() const override;
};

/// Active while a text key has one of the accepted values.
class ABGameObjectSetActiveString final : public IAwake {
public:
    explicit ABGameObjectSetActiveString(std::string key = "", std::string value = "")
        : ConfKey{{std::move(key)}}, Value(std::move(value)) {}

    StringConfigPropertyRef ConfKey;
    /// The accepted values, separated by "|".
    std::string Value;

private:
    bool ReadKey() const override;
};
