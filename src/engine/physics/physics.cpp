#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/sensor_world.h"
#include "engine/physics/surface.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene.h"

namespace Physics {
namespace {

using Hook = void (TriggerListener::*)(Collider2D&);

/// Those of the last step, sorted.
std::vector<Overlap> knownOverlaps;

void Tell(const Collider2D& own, Collider2D& other, Hook hook) {
    // By index, since a listener may add components.
    const auto& components = own.GetObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        if (listener && components[i]->IsActiveAndEnabled()) Log::Guarded([&] { (listener->*hook)(other); });
    }
}

void TellBoth(const Overlap& overlap, Hook hook) {
    Tell(*overlap.first, *overlap.second, hook);
    Tell(*overlap.second, *overlap.first, hook);
}

}  // namespace

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, std::string_view layer) {
    std::optional<RayHit> nearest;
    for (const Surface* surface : Scene::FindAll<Surface>()) {
        if (surface->layer != layer || !surface->Enabled()) continue;
        const Vec2 normal = Rotated({0, 1}, surface->GetObject().Rotation());
        const float height = glm::dot(origin - surface->GetObject().Position(), normal);
        const float descent = -glm::dot(direction, normal);
        if (height < 0 || descent <= 0) continue;

        const Vec2 way = direction * (height / descent);
        const float distance = glm::length(way);
        if (!nearest || distance < nearest->distance) nearest = RayHit{origin + way, normal, distance};
    }
    return nearest;
}

void Step() {
    const std::vector<Overlap> before = std::exchange(knownOverlaps, SensorWorld::Instance().FindOverlaps());

    for (const Overlap& overlap : before) {
        const bool hasEnded = !std::ranges::binary_search(knownOverlaps, overlap);
        if (hasEnded && overlap.first && overlap.second) TellBoth(overlap, &TriggerListener::OnTriggerExit2D);
    }
    for (const Overlap& overlap : knownOverlaps) {
        // An earlier listener of this step may have switched one of them off.
        if (!CanTouch(*overlap.first) || !CanTouch(*overlap.second)) continue;
        const bool isNew = !std::ranges::binary_search(before, overlap);
        TellBoth(overlap, isNew ? &TriggerListener::OnTriggerEnter2D : &TriggerListener::OnTriggerStay2D);
    }
}

}  // namespace Physics
