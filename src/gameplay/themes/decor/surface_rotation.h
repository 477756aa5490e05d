#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Vantrel::Tessikit {

/// Leans its object to the slope of the ground below its parent.
class SurfaceRotation : public Component {
public:
    /// The layer of the surfaces that count as ground.
    std::string terrainLayer = "Terrain";
    /// Switched off when the renderer beside it leaves the view, and on when it returns.
    bool rotate = true;

    /// The share of the remaining turn made per second; ignored unless above 0.
    void SetRotationSpeed(float speed);

    void Start() override;
    void Update() override;

private:
    /// In world degrees; nothing when there is no ground below.
    std::optional<float> GroundRotation() const;
    void FollowVisibility();

    float targetRotation_ = 0;
    float rotationSpeed_ = 2;
    bool wasVisible_ = false;
};

}  // namespace Vantrel::Tessikit
