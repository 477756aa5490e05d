#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

/// A point of view that the camera can take. It glides after its target, and jumps to it when enabled.
class VirtualCamera : public Component {
public:
    static constexpr Rect kUnconfined{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    /// Without one it stays wherever its object is put.
    Ref<GameObject> follow;
    /// From the target, in world units.
    Vec2 followOffset{0, 0};
    /// It follows only as far as its centre stays inside this.
    Rect confines = kUnconfined;
    /// Scaled seconds in which it makes up all but a hundredth of its lag; 0 follows rigidly.
    Vec2 dampingSec{0.8f, 0.8f};
    /// The farthest it lags behind, in world units, so that a fast target stays in view.
    Vec2 maxLag{3, 6};
    /// The height of what it sees, in world units.
    float fieldOfView = 20;

    /// Where it comes to rest when following a target at that position.
    Vec2 RestFor(Vec2 target) const { return glm::clamp(target + followOffset, confines.min, confines.max); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;

    void Follow();

    bool jump_ = true;
};

/// Beside a `Camera`: gives it the position and field of view of the active virtual camera.
class CameraBrain : public Component {
public:
    /// The one enabled last; null when there is none.
    VirtualCamera* ActiveVirtualCamera() const;

    /// For the frame loop: moves the main camera, after the tweens and before the late updates.
    static void MoveMainCamera();
};

/// Beside a `Camera`: widens its view until an area of a given shape fits on the screen.
class CameraFit : public Component {
public:
    /// The area's proportions.
    Vec2 mainArea{9, 16};
    /// The area's height, in world units.
    float verticalFieldOfView = 20;

    /// Sets the camera's field of view now; it also does so when enabled.
    void Apply();

    void OnEnable() override { Apply(); }
};
