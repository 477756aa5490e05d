/*
 * Answers ray queries against the enabled surfaces of a layer and turns collider overlaps into
 * enter, stay and exit calls. Each step compares the sorted overlaps found now with those kept
 * from the step before: pairs that came apart hear their exit first, then the present ones hear
 * enter or stay. Both objects of a pair are told, the first collider's before the second's.
 */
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

/// Those whose enter has been told and whose exit has not, sorted.
std::vector<Overlap> knownOverlaps;

bool IsGone(const Ref<Collider2D>& collider) {
    return !collider || collider->GetObject().IsDoomed();
}

void Tell(const Collider2D& own, Collider2D& other, Hook hook) {
    // By index, since a listener may add components.
    const auto& components = own.GetObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        // The state is tested just before each call, so a listener that switches off a later
        // component of this object silences it in the same pass.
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
        // An origin behind the surface or a ray that runs along it or away from it cannot hit;
        // this also keeps the division below from meeting zero.
        if (height < 0 || descent <= 0) continue;

        // With the ground at y = 0, an origin of (0, 6) and a direction of (1, -2), height is 6
        // and descent 2, so the way is (3, -6) and the hit (3, 0). The direction's length cancels
        // out.
        const Vec2 way = direction * (height / descent);
        const float distance = glm::length(way);
        if (!nearest || distance < nearest->distance) nearest = RayHit{origin + way, normal, distance};
    }
    return nearest;
}

void Step() {
    // The list is refilled below in the order of `now`, which keeps it sorted for the next step's
    // binary searches.
    const std::vector<Overlap> before = std::exchange(knownOverlaps, {});
    const std::vector<Overlap> now = SensorWorld::Instance().FindOverlaps();

    for (const Overlap& overlap : before) {
        if (std::ranges::binary_search(now, overlap) || IsGone(overlap.first) || IsGone(overlap.second))
            continue;
        TellBoth(overlap, &TriggerListener::OnTriggerExit2D);
    }
    for (const Overlap& overlap : now) {
        const bool isNew = !std::ranges::binary_search(before, overlap);
        // An earlier listener of this step may have switched one of them off.
        const bool touches = CanTouch(*overlap.first) && CanTouch(*overlap.second);
        // A known pair that was just switched off stays listed untold, so that its exit can come
        // in the next step. A new one is dropped, since nobody heard its enter.
        if (touches || !isNew) knownOverlaps.push_back(overlap);
        if (touches)
            TellBoth(overlap, isNew ? &TriggerListener::OnTriggerEnter2D : &TriggerListener::OnTriggerStay2D);
    }
}

}  // namespace Physics
