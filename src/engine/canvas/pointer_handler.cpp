/*
 * Decides whether a handler may act: it must be switched on itself, and so must any canvas found
 * above it.
 */
#include "engine/canvas/pointer_handler.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/game_object.h"

bool PointerHandler::CanInteract() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    const Canvas* canvas = GetObject().FindInParents<Canvas>();
    return !canvas || (canvas->interactable && canvas->receivesInput);
}
