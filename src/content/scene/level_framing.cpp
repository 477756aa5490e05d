#include "content/scene/level_framing.h"

#include <algorithm>

#include "engine/render/camera_rig.h"
#include "engine/render/screen.h"
#include "gameplay/levels/tiles_manager.h"
#include "services/lifecycle/game_central.h"

namespace {

/// What stays in view beside the outermost floor, in cells: the wall and its rim.
constexpr float kMargin = 1.25f;
/// The most that is shown below the lowest floor, in cells.
constexpr float kRoomBelow = 6.5f;

}  // namespace

void LevelFraming::Start() {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] { FrameLevel(); });
}

void LevelFraming::FrameLevel() const {
    const TilesManager& tiles = TilesManager::Instance();
    auto& camera = GetObject().Get<VirtualCamera>();
    camera.confines = VirtualCamera::kUnconfined;
    if (tiles.MinCellX > tiles.MaxCellX) return;

    const auto left = static_cast<float>(tiles.MinCellX);
    const auto right = static_cast<float>(tiles.MaxCellX + 1);
    const float inset = std::min(camera.fieldOfView * Screen::kAspect / 2 - kMargin, (right - left) / 2);
    camera.confines.min.x = left + inset;
    camera.confines.max.x = right - inset;
    camera.confines.min.y = static_cast<float>(tiles.MinCellY) - kRoomBelow + camera.fieldOfView / 2;
}
