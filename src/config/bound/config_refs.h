#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/bound/config_property_ref.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

class GameObject;

/// One of two items, chosen by a bool key.
template <class T>
struct BoolConfigRef {
    BoolConfigPropertyRef ConfigKey;
    T TrueItem;
    T FalseItem;

    const T& Value() const { return ConfigKey.GetValue(false) ? TrueItem : FalseItem; }
};

/// The item that stands for one value of a text key.
template <class T>
struct ConfigItem {
    std::string ConfigValue;
    T Ref;
};

struct StringConfigRef {
    StringConfigPropertyRef ConfigKey;
};

/// One of several items, chosen by a text key.
template <class T>
struct StringConfigRefOf : StringConfigRef {
    std::vector<ConfigItem<T>> Items;

    /// The first item for the key's value, or an empty `T`.
    T Value() const {
        for (const ConfigItem<T>& item : Items) {
            if (ConfigKey.GetValue() == item.ConfigValue) return item.Ref;
        }
        return {};
    }
};

using MaterialBoolConfigRef = BoolConfigRef<std::shared_ptr<Material>>;
using GameObjectBoolConfigRef = BoolConfigRef<Ref<GameObject>>;
using MaterialConfigItem = ConfigItem<std::shared_ptr<Material>>;
using GameObjectConfigItem = ConfigItem<Ref<GameObject>>;
using MaterialStringConfigRef = StringConfigRefOf<std::shared_ptr<Material>>;
using GameObjectStringConfigRef = StringConfigRefOf<Ref<GameObject>>;
