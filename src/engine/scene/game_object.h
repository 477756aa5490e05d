#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

/// Lets a component decide where in the parent's space its object's `localPosition` is measured from.
class Anchoring {
public:
    virtual Vec2 Origin() const = 0;

protected:
    ~Anchoring() = default;
};

/// Whether a search looks into inactive children too.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene. Plain references and pointers to it hold until the end of the frame; keep a `Ref`.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag;
    Vec2 localPosition{0, 0};
    Vec2 localScale{1, 1};
    /// Degrees anticlockwise.
    float localRotation = 0;
    /// Set on adding a component that provides it, and cleared by that component.
    const Anchoring* anchoring = nullptr;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Degrees anticlockwise, summed over the ancestors.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Multiplied over the ancestors.
    Vec2 WorldScale() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the wake, enable and disable hooks of the whole branch inside this call.
    void SetActive(bool active);

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// The same after that much scaled time.
    void DestroyAfter(float seconds);
    /// Whether it or an ancestor is about to be destroyed.
    bool IsDoomed() const;
    /// Lets a root object survive scene loads.
    void KeepAcrossScenes() { persistent_ = true; }

    GameObject* Parent() const { return parent_; }
    /// Makes it the last child; null makes it a root.
    void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
    /// In sibling order. Copy the list before a loop that adds, moves or activates children.
    const std::vector<GameObject*>& Children() const { return children_; }
    GameObject& AddChild(std::string childName);
    /// The first descendant of that name, depth first, active or not; null when there is none.
    GameObject* Find(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Adds a component, which wakes inside this call unless the object is inactive or still being built.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::derived_from<T, Anchoring>) anchoring = &added;
        Attach(std::move(component), Component::FrameHooksOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T`, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The same; throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        throw std::logic_error("The object '" + name + "' lacks a required component");
    }

    /// The nearest `T` on this object or an ancestor, or null.
    template <class T>
    T* FindInParents() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// The first `T` on this object or below it, depth first, or null.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = TryGet<T>()) return found;
        for (const GameObject* child : children_) {
            if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
            if (T* found = child->FindInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    /// Every `T` on this object and below it, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        Collect(all, inactive);
        return all;
    }

private:
    friend class Scene;

    GameObject(std::string objectName, GameObject* parent, bool beingBuilt);
    ~GameObject() override;

    template <class T>
    void Collect(std::vector<T*>& all, Inactive inactive) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const GameObject* child : children_) {
            if (child->activeSelf_ || inactive == Inactive::Include) child->Collect(all, inactive);
        }
    }

    void Attach(std::unique_ptr<Component> component, unsigned frameHooks);
    std::vector<GameObject*>& Siblings() const;
    /// Brings the branch's active flags up to date and gathers the components whose object changed.
    void UpdateActiveFlags(std::vector<Component*>& affected);
    static void UpdateActivity(const std::vector<GameObject*>& branches);
    void EndBranch();

    GameObject* parent_ = nullptr;
    /// Owned: an object deletes its children.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool beingBuilt_ = false;
    bool doomed_ = false;
    bool persistent_ = false;
};
