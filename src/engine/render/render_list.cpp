/*
 * Finds the enabled renderers that a view touches and draws them in order. Each starts in
 * `roaming`, which is gone through for every view; `InView` first moves the small stationary ones
 * into `sectors`, a grid searched around the view. Disabling a renderer leaves its entry in place
 * but stale, to be passed over until a sweep erases it.
 */
#include "engine/render/render_list.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

namespace {

constexpr float kSectorSide = 8;
/// For a view of more sectors, looking at every occupied one is cheaper.
constexpr float kMaxSectorsInView = 1024;

struct Entry {
    const Renderer* renderer;
    ObjectId listing;

    // Ask this before following `renderer`, since a stale entry may outlast what it points to.
    bool IsStale() const { return !listing.IsAlive(); }
};
using Entries = std::vector<Entry>;

/// Looked at in every frame. A stationary renderer starts here, since it may not have been placed yet.
Entries roaming;
std::unordered_map<Cell, Entries> sectors;
std::size_t enabledCount = 0;
std::size_t staleCount = 0;
std::uint64_t lastSerial = 0;

// Rounds down, so -0.5 falls in sector -1 and not in 0. The clamp keeps far points within the
// range of an int.
Cell SectorOf(Vec2 point) {
    constexpr float kFarthestSector = 1e9f;
    return Cell(glm::clamp(glm::floor(point / kSectorSide), -kFarthestSector, kFarthestSector));
}

void SettleStationary() {
    std::erase_if(roaming, [](const Entry& entry) {
        if (entry.IsStale()) return true;
        if (!entry.renderer->stationary) return false;
        const Rect bounds = entry.renderer->WorldBounds();
        // Anything larger than a sector stays in `roaming`, since the search margin allows for
        // only half a sector around a centre.
        if (!(std::max(bounds.Size().x, bounds.Size().y) <= kSectorSide)) return false;
        sectors[SectorOf(bounds.Centre())].push_back(entry);
        return true;
    });
}

template <class Visit>
void VisitSectorsNear(const Rect& view, Visit visit) {
    // Entries are filed by their centre: 4 units for half their size and 4 for their reach make 8,
    // so a view that begins at x = 20 is searched from 12, in sector 1.
    constexpr float kMargin = kSectorSide / 2 + Renderer::kStationaryReach;
    const Cell first = SectorOf(view.min - kMargin);
    const Cell last = SectorOf(view.max + kMargin);
    // The span is held in floats because the product of two very long sides would overflow an int.
    if (const Vec2 span = last - first + 1; span.x * span.y > kMaxSectorsInView) {
        for (const auto& [sector, entries] : sectors) visit(entries);
        return;
    }
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (const auto found = sectors.find({x, y}); found != sectors.end()) visit(found->second);
        }
    }
}

}  // namespace

std::vector<const Renderer*> RenderList::InView(const Rect& view) {
    std::vector<const Renderer*> visible;
    const auto gather = [&](const Entries& entries) {
        for (const Entry& entry : entries) {
            if (!entry.IsStale() && entry.renderer->seenByCamera &&
                entry.renderer->WorldBounds().Overlaps(view))
                visible.push_back(entry.renderer);
        }
    };
    SettleStationary();
    gather(roaming);
    VisitSectorsNear(view, gather);
    // Serials are unique, so renderers of equal sorting order keep the same order in every frame.
    std::ranges::sort(visible, {},
                      [](const Renderer* one) { return std::pair(one->sortingOrder, one->serial_); });
    return visible;
}

void RenderList::DrawWorld(SpriteBatch& batch) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const bool bars = batch.DrawsBars();
    // Filled before the view is set, as the area is in screen coordinates.
    batch.FillRect(batch.Area(), {}, camera->background);
    batch.SetView(camera->WorldToScreen());
    Rect view = camera->View();
    if (bars) {
        // The mapping may reverse an axis, so the lower and upper corners are picked afresh.
        const Vec2 one = camera->ScreenToWorld(batch.Area().min);
        const Vec2 other = camera->ScreenToWorld(batch.Area().max);
        view = {glm::min(one, other), glm::max(one, other)};
    }
    for (const Renderer* renderer : InView(view)) {
        if (!bars || renderer->backdrop) Log::Guarded([&] { renderer->Draw(batch, view); });
    }
    batch.SetView({});
}

void RenderList::Add(Renderer& renderer) {
    // Kept when the renderer is enabled again, so it holds its place among its equals.
    if (renderer.serial_ == 0) renderer.serial_ = ++lastSerial;
    roaming.push_back({&renderer, renderer.listed_.Id()});
    ++enabledCount;
}

// With 10 enabled, the fifth removal compares 5 with 5 and returns; the sixth compares 6 with 4
// and sweeps.
void RenderList::NoteRemoval() {
    // Sweeping only once half the entries are stale keeps the closing of a level linear.
    if (++staleCount <= --enabledCount) return;
    staleCount = 0;
    const auto isStale = [](const Entry& entry) { return entry.IsStale(); };
    std::erase_if(roaming, isStale);
    for (auto& [sector, entries] : sectors) std::erase_if(entries, isStale);
    std::erase_if(sectors, [](const auto& sector) { return sector.second.empty(); });
}
