#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "foundation/helpers/undoable_action.h"

namespace GameObjectExtensions {

/// A twin of `source` under the same parent, with its pose and scale. Components hold references and cannot
/// be copied, so the twin is built afresh from the template that `source` came from.
template <class T>
T& Clone(const T& source, const TemplateOf<T>& recipe) {
    const GameObject& original = source.GetObject();
    T& twin = recipe.Instantiate({original.Parent(), original.Position(), original.Rotation()});
    twin.GetObject().localScale = original.localScale;
    return twin;
}

template <class T>
bool HasComponent(const GameObject& gameObject) {
    return gameObject.TryGet<T>() != nullptr;
}

/// On the object itself or below it.
template <class T>
bool HasComponentInChildren(const GameObject& gameObject) {
    return gameObject.FindInChildren<T>() != nullptr;
}

/// Deactivates the object; the undo activates it, whatever it was before.
UndoableAction TemporaryDeactivate(GameObject& go);
UndoableAction TemporaryDeactivate(const Component& mb);
/// Activates the object; the undo deactivates it, whatever it was before.
UndoableAction TemporaryActivate(GameObject& go);
UndoableAction TemporaryActivate(const Component& mb);

/// Destroys every child at the end of the frame, the last first.
void ClearChildren(GameObject& go);

/// True for a reference that was set and whose object has ended.
template <class T>
bool IsDestroyed(const Ref<T>& gameObject) {
    return gameObject.Id() != ObjectId{} && !gameObject;
}

}  // namespace GameObjectExtensions
