#include "engine/render/raster_ahead.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace RasterAhead {
namespace {

/// A raster made ahead and not shown within this time is not likely to be soon; it waits on disk.
constexpr double kHeldSec = 20;

std::deque<std::function<void(SpriteBatch&)>> asked;

}  // namespace

void Ask(std::function<void(SpriteBatch&)> draw, bool isUrgent) {
    if (isUrgent) {
        asked.push_front(std::move(draw));
    } else {
        asked.push_back(std::move(draw));
    }
}

void World(GameObject& branch) {
    Ask([branch = Ref<GameObject>(branch)](SpriteBatch& batch) {
        const Camera* camera = Camera::Main();
        if (!branch || !camera) return;
        batch.SetView(camera->WorldToScreen());
        const Rect view = camera->View();
        for (const SpriteRenderer* renderer : branch->FindAllInChildren<SpriteRenderer>()) {
            if (renderer->Enabled()) renderer->Draw(batch, view);
        }
        batch.SetView({});
    });
}

void Run(SpriteBatch& batch) {
    RasterCache::ForgetAheadAskedBefore(Time::Realtime() - kHeldSec);
    // One at a time keeps the worker's queue short, so that a save never waits long behind rasters.
    if (asked.empty() || RasterCache::IsRasterizingAhead()) return;
    const auto draw = std::move(asked.front());
    asked.pop_front();
    batch.SetRasterizingAhead(true);
    Log::Guarded([&] { draw(batch); });
    batch.SetRasterizingAhead(false);
}

void Clear() {
    asked.clear();
}

}  // namespace RasterAhead
