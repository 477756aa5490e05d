/*
 * Lists the enabled canvases in the order they were shown; a stable sort of a copy keeps that
 * order among equals.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

namespace {

std::vector<Canvas*> inOrderOfShowing;

}  // namespace

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> canvases = inOrderOfShowing;
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::OnEnable() {
    inOrderOfShowing.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(inOrderOfShowing, this);
}
