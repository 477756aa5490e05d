/*
 * Implements the scene tree: poses relative to the parent, the order of siblings, and activity
 * that passes down the branches. World values are computed on demand by walking up the parents,
 * while `activeInHierarchy_` is stored and has to be refreshed through `UpdateActivity` after a
 * change of parent or of an active flag. Hooks run only once all flags of the change are settled.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"

GameObject::GameObject(std::string objectName, GameObject* parent, bool beingBuilt)
    : name(std::move(objectName)),
      parent_(parent),
      activeInHierarchy_(!beingBuilt && (!parent || parent->activeInHierarchy_)),
      beingBuilt_(beingBuilt) {
    Siblings().push_back(this);
}

// Does not take itself out of its sibling list; whoever deletes the top of a branch must do that
// first.
GameObject::~GameObject() {
    for (const GameObject* child : children_) delete child;
}

Affine GameObject::LocalToParent() const {
    return Affine::From(anchoring ? localPosition + anchoring->Origin() : localPosition, localRotation,
                        localScale);
}

Affine GameObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 GameObject::Position() const {
    return LocalToWorld().origin;
}

// The inverse of `LocalToWorld`. With an unrotated, unscaled parent at (10, 0) and an anchoring
// origin of (5, 0), the world position (12, 0) becomes 2 in the parent's space and -3 in
// `localPosition.x`.
void GameObject::SetPosition(Vec2 position) {
    localPosition = parent_ ? parent_->LocalToWorld().Inverse().Point(position) : position;
    if (anchoring) localPosition -= anchoring->Origin();
}

float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation : localRotation;
}

void GameObject::SetRotation(float degrees) {
    localRotation = parent_ ? degrees - parent_->Rotation() : degrees;
}

Vec2 GameObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale : localScale;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) UpdateActivity({this});
}

void GameObject::Destroy() {
    if (!std::exchange(doomed_, true)) Scene::Doom(*this);
}

void GameObject::DestroyAfter(float seconds) {
    // The `Ref` lets the object be destroyed earlier by other means; the delay then does nothing.
    Delay(seconds).WhenDone([self = Ref(this)] {
        if (self) self->Destroy();
    });
}

bool GameObject::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    // Starts at the new parent itself, so an object cannot become its own parent either. Nothing
    // has changed yet when this throws.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::logic_error("The object '" + name + "' cannot be its own ancestor");
    }
    // The world pose has to be read while the old parent is still in place.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();

    // `Siblings` follows `parent_`, so the same call means the old list here and the new one after
    // the assignment.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
        // A parent scaled to zero on an axis cannot be divided out; the local scale then stays as
        // it was.
        if (parentScale.x != 0 && parentScale.y != 0) localScale = scale / parentScale;
    }
    UpdateActivity({this});
}

GameObject& GameObject::AddChild(std::string childName) {
    return *new GameObject(std::move(childName), this, false);
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    for (GameObject* child : children_) {
        if (child->name == descendantName) return child;
        if (GameObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Values
    // out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned frameHooks) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.frameHooks_ = frameHooks;
    // Comes last because the hooks may run in here, and they need `object_` and must find the
    // component in the list.
    added.Reconcile();
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::roots_;
}

// Works from the top down, as each object reads its parent's fresh flag. Where the flag does not
// change, the descent ends: nothing below can change through it.
void GameObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !beingBuilt_ && (!parent_ || parent_->activeInHierarchy_);
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children_) child->UpdateActiveFlags(affected);
}

void GameObject::UpdateActivity(const std::vector<GameObject*>& branches) {
    // All flags first, so that every hook sees the whole change.
    std::vector<Component*> affected;
    for (GameObject* branch : branches) branch->UpdateActiveFlags(affected);
    // Stable, so that components of equal order keep the order of the tree, parents before
    // children.
    std::ranges::stable_sort(affected, {}, &Component::WakeOrder);
    for (Component* component : affected) component->Reconcile();
}

// Ends the lives of the whole branch but frees no memory; `Scene::DestroyDoomedObjects` deletes it
// afterwards.
void GameObject::EndBranch() {
    EndLife();
    for (const auto& component : components_) component->EndLife();
    for (GameObject* child : children_) child->EndBranch();
}
