/*
 * Keeps the enabled cameras in a list whose last entry is the main one, so disabling it hands over
 * to the one before. View and screen mapping follow from the object's position and the field of
 * view.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

Rect Camera::View() const {
    return Rect::Around(GetObject().Position(), Vec2{Screen::kAspect, 1} * fieldOfView);
}

Affine Camera::WorldToScreen() const {
    // On a screen 1000 units high, a field of view of 20 gives 50 screen units per world unit.
    const float scale = Screen::kSize.y / fieldOfView;
    return Affine::From(Screen::kRect.Centre() - GetObject().Position() * scale, 0, Vec2(scale));
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}
