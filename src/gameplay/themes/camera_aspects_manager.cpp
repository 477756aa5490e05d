/*
 * Remembers the camera's field of view at start and derives later views from it. A change of the
 * bound `CameraPreset` state runs `SetCamera`, which either restores that view or lets `camfit_`
 * compute one for the preset's shape. The result is copied to `RegularCam`, so the virtual camera
 * and `cam_` agree.
 */
#include "gameplay/themes/camera_aspects_manager.h"

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "foundation/edition/state.h"
#include "foundation/edition/v.h"

void CameraAspectsManager::Start() {
    cam_ = GetObject().Get<Camera>();
    camfit_ = GetObject().Get<CameraFit>();
    // Taken before the binding, because `SetCamera` uses it for the presets and for `None` alike.
    fov_ = cam_->fieldOfView;
    V::State().CameraPreset.Bind(*this, [this](CameraPreset preset) { SetCamera(preset); });
}

void CameraAspectsManager::SetCamera(CameraPreset preset) {
    if (preset == CameraPreset::None) {
        camfit_->SetEnabled(false);
        (RegularCam ? RegularCam->fieldOfView : cam_->fieldOfView) = fov_;
        return;
    }
    // Width comes before height, so 16:9 is an upright area of 9 by 16.
    if (preset == CameraPreset::_16_9) camfit_->mainArea = {9, 16};
    if (preset == CameraPreset::_4_3) camfit_->mainArea = {3, 4};
    if (preset == CameraPreset::_5_4) camfit_->mainArea = {4, 5};
    camfit_->verticalFieldOfView = fov_;
    camfit_->SetEnabled(true);
    camfit_->Apply();
    // Has to follow `Apply`; before it, `cam_` would still hold the previous view.
    if (RegularCam) RegularCam->fieldOfView = cam_->fieldOfView;
}

void CameraAspectsManager::SwitchTo(VirtualCamera& next) const {
    // Switched off before `next` is switched on: if `next` is already the active camera, the
    // reverse order would leave it off.
    if (const VirtualCamera* active = Brain->ActiveVirtualCamera()) active->GetObject().SetActive(false);
    next.GetObject().SetActive(true);
}
