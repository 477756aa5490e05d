/*
 * Adds a share of the viewer's movement since the last frame to the object's own position, so the
 * place it was given in the level is kept as the starting point.
 */
#include "gameplay/themes/decor/motion_parallex.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

void MotionParallex::Start() {
    if (!Viewer && Camera::Main()) Viewer = Camera::Main()->GetObject();
    if (Viewer) prevViewerPos_ = Viewer->Position();
}

void MotionParallex::LateUpdate() {
    if (!Viewer) return;
    const Vec2 viewerPos = Viewer->Position();
    // Stores the new position while yielding the old one, so each movement counts once.
    const Vec2 movement = viewerPos - std::exchange(prevViewerPos_, viewerPos);
    GetObject().SetPosition(GetObject().Position() + movement * Multiplier * Vec2(XAxis, YAxis));
}
