#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/game_object.h"

/// Where a new object goes; what is left out stays as the template built it.
struct Placement {
    GameObject* parent = nullptr;
    /// In world space.
    std::optional<Vec2> position = {};
    /// World degrees, anticlockwise.
    std::optional<float> rotation = {};
};

/// A recipe for an object and its children. The default one is unset.
class ObjectTemplate {
public:
    ObjectTemplate() = default;
    /// `build` adds components and children and sets their fields; nothing wakes before it has returned.
    ObjectTemplate(std::string name, std::function<void(GameObject&)> build)
        : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& Name() const { return name_; }

    /// Builds and places a new object, and wakes it unless it or its parent is inactive. Throws when unset.
    GameObject& Instantiate(const Placement& placement = {}) const;

private:
    std::string name_;
    std::function<void(GameObject&)> build_;
};

/// A template whose root carries a `T`.
template <class T>
class TemplateOf : public ObjectTemplate {
public:
    using ObjectTemplate::ObjectTemplate;

    T& Instantiate(const Placement& placement = {}) const {
        return ObjectTemplate::Instantiate(placement).template Get<T>();
    }
};
