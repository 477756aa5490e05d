/*
 * Moves the main camera to the virtual camera enabled last, provided an enabled brain sits beside
 * it. That virtual camera first glides towards its target, then its position and field of view are
 * copied over; the others do not follow meanwhile.
 */
#include "engine/render/camera_rig.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

constexpr float kLagAfterDamping = 0.01f;

std::vector<VirtualCamera*> enabledCameras;

// The share of the lag left after this frame. With a damping of 0.8, one frame of 0.8 seconds
// keeps 0.01, and two of 0.4 keep 0.1 each, which is again 0.01, so the frame rate does not
// matter.
float LagKept(float dampingSec) {
    return dampingSec > 0 ? std::pow(kLagAfterDamping, Time::Delta() / dampingSec) : 0;
}

}  // namespace

void VirtualCamera::OnEnable() {
    enabledCameras.push_back(this);
    jump_ = true;
}

void VirtualCamera::OnDisable() {
    std::erase(enabledCameras, this);
}

void VirtualCamera::Follow() {
    // Used up even without a target, so one that is set later is glided to.
    const bool jump = std::exchange(jump_, false);
    if (!follow) return;
    const Vec2 goal = RestFor(follow->Position());
    const Vec2 lag = (GetObject().Position() - goal) * Vec2{LagKept(dampingSec.x), LagKept(dampingSec.y)};
    GetObject().SetPosition(jump ? goal : goal + glm::clamp(lag, -maxLag, maxLag));
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void CameraBrain::MoveMainCamera() {
    Camera* camera = Camera::Main();
    const auto* brain = camera ? camera->GetObject().TryGet<CameraBrain>() : nullptr;
    VirtualCamera* active = brain && brain->Enabled() ? brain->ActiveVirtualCamera() : nullptr;
    if (!active) return;
    active->Follow();
    camera->GetObject().SetPosition(active->GetObject().Position());
    camera->fieldOfView = active->fieldOfView;
}

void CameraFit::Apply() {
    // On a screen of aspect 0.5, an area of 9 by 16 gives 0.5625 / 0.5 = 1.125, so a height of 20
    // becomes 22.5. A narrower area keeps its height.
    const float excessWidth = mainArea.x / mainArea.y / Screen::kAspect;
    GetObject().Get<Camera>().fieldOfView = verticalFieldOfView * std::max(excessWidth, 1.0f);
}
