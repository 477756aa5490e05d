#pragma once

#include "foundation/bootstrap/singleton.h"

class Camera;
class CameraBrain;
class CameraFit;
class VirtualCamera;
enum class CameraPreset;

/// Beside the main camera: applies the stored aspect preset and switches between the virtual cameras.
class CameraAspectsManager : public Singleton<CameraAspectsManager> {
public:
    Ref<CameraBrain> Brain;
    Ref<VirtualCamera> TopDownCam;
    Ref<VirtualCamera> RegularCam;
    Ref<VirtualCamera> BulletTimeCam;

    /// Widens the view until an area of the preset's shape fits; `None` restores the view of the start.
    void SetCamera(CameraPreset preset);

    void SetTopDownView() { SwitchTo(*TopDownCam); }
    void SetRegularCamera() { SwitchTo(*RegularCam); }
    void SetBulletTimeCamera() { SwitchTo(*BulletTimeCam); }

    void Start() override;

private:
    void SwitchTo(VirtualCamera& next) const;

    Ref<CameraFit> camfit_;
    Ref<Camera> cam_;
    float fov_ = 0;
};
