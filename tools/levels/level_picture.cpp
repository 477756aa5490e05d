#include "levels/level_picture.h"

#include <algorithm>

#include "driver/simulation.h"
#include "engine/render/camera_rig.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "gameplay/game.h"

namespace {

/// Cells around the floor: the wall, and the decorations on it.
constexpr float kMargin = 2.5f;
/// The hero has finished its entrance by then.
constexpr double kSettleSec = 0.7;

}  // namespace

void SaveLevelPicture(const Board& board, const std::filesystem::path& file) {
    const Rect area{Vec2(board.min) - kMargin, Vec2(board.max + 1) + kMargin};
    VirtualCamera& camera = *Game::Instance().VirtualCamera;
    camera.follow = nullptr;
    camera.GetObject().SetPosition(area.Centre());
    camera.fieldOfView = std::max({camera.fieldOfView, area.Size().y, area.Size().x / Screen::kAspect});
    Simulation::RunSeconds(kSettleSec);
    Display::SaveScreenshot(file);
}
