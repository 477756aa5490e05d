#include "gameplay/units/facing.h"

#include <cmath>

#include "engine/scene/game_object.h"

float DegreesFromUp(Vec2 direction) {
    // Subtracting from zero avoids a negative zero, which would turn straight down into -180.
    return glm::degrees(std::atan2(0 - direction.x, direction.y));
}

Cell GridDirectionOf(float degrees) {
    return glm::round(Rotated({0, 1}, degrees));
}

void FaceSideways(GameObject& drawing, bool right) {
    drawing.localScale.x = std::copysign(drawing.localScale.x, right ? 1.0f : -1.0f);
}
