/*
 * Switches objects on or off for as long as an `UndoableAction` is pending, and empties an object
 * of its children. The component overloads forward to the object overloads, which share one
 * helper.
 */
#include "foundation/helpers/game_object_extensions.h"

namespace GameObjectExtensions {
namespace {

UndoableAction SetActiveUntilUndone(GameObject& go, bool active) {
    go.SetActive(active);
    // Held as a `Ref` and tested in the undo, because the object may end first.
    return UndoableAction([object = Ref(go), active] {
        if (object) object->SetActive(!active);
    });
}

}  // namespace

UndoableAction TemporaryDeactivate(GameObject& go) {
    return SetActiveUntilUndone(go, false);
}

UndoableAction TemporaryDeactivate(const Component& mb) {
    return TemporaryDeactivate(mb.GetObject());
}

UndoableAction TemporaryActivate(GameObject& go) {
    return SetActiveUntilUndone(go, true);
}

UndoableAction TemporaryActivate(const Component& mb) {
    return TemporaryActivate(mb.GetObject());
}

void ClearChildren(GameObject& go) {
    for (auto child = go.Children().rbegin(); child != go.Children().rend(); ++child) (*child)->Destroy();
}

}  // namespace GameObjectExtensions
