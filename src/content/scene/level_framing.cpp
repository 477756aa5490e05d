#include "content/scene/level_framing.h"

#include <algorithm>

#include "content/kit/windows.h"
#include "engine/render/camera_rig.h"
#include "engine/render/screen.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "services/lifecycle/game_central.h"

namespace {

/// What stays in view round the outermost floor, in cells: the wall and its rim.
constexpr float kMargin = 1.25f;
/// The outer wall, which a level that is shown whole shows at least, in cells.
constexpr float kWallThickness = 1;
/// The menu button, the stars and the coins, with a little air below them, in screen units.
constexpr float kHudTopHeight = 104;
/// Above the banner: the powerup buttons with the count badges on their corners.
constexpr float kHudBottomHeight = Kit::kBannerHeight + 144;
/// Half the height of the hero's and the goal's drawings, in cells.
constexpr float kSpriteReach = 0.625f;
/// Of the maze above and below the hero at rest, where it has them, so that what comes next is in sight.
constexpr float kRowsAroundHero = 3;

/// Where the camera may stand so that the world's heights from `low` to `high` lie in the clear area.
struct Span {
    float min;
    float max;

    bool IsEmpty() const { return min > max; }
    Span Within(Span other) const { return {std::max(min, other.min), std::min(max, other.max)}; }
    /// What it shares with `other`, or else its end nearest to it.
    Span Nearest(Span other) const {
        const Span shared = Within(other);
        if (!shared.IsEmpty()) return shared;
        const float end = other.max < min ? min : max;
        return {end, end};
    }
};

Span HeightsShowing(float low, float high, float fieldOfView) {
    const float cellsPerUnit = fieldOfView / Screen::kSize.y;
    const float below = (Screen::kSize.y / 2 - LevelFraming::kClearArea.min.y) * cellsPerUnit;
    const float above = (LevelFraming::kClearArea.max.y - Screen::kSize.y / 2) * cellsPerUnit;
    return {high - above, low + below};
}

Span AroundHeight(float y, float fieldOfView) {
    return HeightsShowing(y - kSpriteReach, y + kSpriteReach, fieldOfView);
}

/// Where the camera stands for a level that is shown whole; nothing for a taller one.
std::optional<float> StillHeight(const Rect& floor, float fieldOfView) {
    const float clearHeight = LevelFraming::kClearArea.Size().y / Screen::kSize.y * fieldOfView;
    // Compared as heights, so that a level that fits exactly is not taken for a taller one by a rounding.
    if (floor.Size().y + 2 * kWallThickness > clearHeight) return std::nullopt;
    const Span whole =
        HeightsShowing(floor.min.y - kWallThickness, floor.max.y + kWallThickness, fieldOfView);
    return (whole.min + whole.max) / 2;
}

/// Where the camera may stand, upright, for a level that is too tall to be shown whole: from showing its
/// bottom to showing its top, rims included.
Span Scrolling(const Rect& floor, float fieldOfView) {
    const Span rims = HeightsShowing(floor.min.y - kMargin, floor.max.y + kMargin, fieldOfView);
    return {rims.max, rims.min};
}

/// How far in from each side of the floor the camera may stand across, in world units.
float Inset(const Rect& floor, float fieldOfView) {
    return std::min(fieldOfView * Screen::kAspect / 2 - kMargin, floor.Size().x / 2);
}

/// The floor of the level in play, in world units; nothing when it has none.
std::optional<Rect> FloorInPlay() {
    const TilesManager& tiles = TilesManager::Instance();
    if (tiles.MinCellX > tiles.MaxCellX) return std::nullopt;
    return Rect{Vec2(tiles.MinCellX, tiles.MinCellY), Vec2(tiles.MaxCellX + 1, tiles.MaxCellY + 1)};
}

}  // namespace

const Rect LevelFraming::kClearArea{{0, kHudBottomHeight},
                                    {Screen::kSize.x, Screen::kSize.y - kHudTopHeight}};

void LevelFraming::Start() {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] { FrameLevel(); });
}

std::optional<Rect> LevelFraming::ClearReach(float fieldOfView) {
    const std::optional<Rect> floor = FloorInPlay();
    const std::optional<Vec2> heights = ClearHeights(fieldOfView);
    if (!floor || !heights) return std::nullopt;
    // The clear area spans the picture's width.
    const float inset = Inset(*floor, fieldOfView);
    const float halfWidth = Screen::kAspect * fieldOfView / 2;
    return Rect{{floor->min.x + inset - halfWidth, heights->x},
                {floor->max.x - inset + halfWidth, heights->y}};
}

std::optional<Vec2> LevelFraming::ClearHeights(float fieldOfView) {
    const std::optional<Rect> floor = FloorInPlay();
    if (!floor) return std::nullopt;
    const std::optional<float> still = StillHeight(*floor, fieldOfView);
    if (!still) return Vec2{floor->min.y - kMargin, floor->max.y + kMargin};
    const float cellsPerUnit = fieldOfView / Screen::kSize.y;
    return Vec2{*still + (kClearArea.min.y - Screen::kSize.y / 2) * cellsPerUnit,
                *still + (kClearArea.max.y - Screen::kSize.y / 2) * cellsPerUnit};
}

std::optional<Vec2> LevelFraming::CameraHeights(float fieldOfView) {
    const std::optional<Rect> floor = FloorInPlay();
    if (!floor) return std::nullopt;
    if (const std::optional<float> still = StillHeight(*floor, fieldOfView)) return Vec2{*still, *still};
    const Span scrolling = Scrolling(*floor, fieldOfView);
    return Vec2{scrolling.min, scrolling.max};
}

void LevelFraming::FrameLevel() {
    auto& camera = GetObject().Get<VirtualCamera>();
    camera.confines = VirtualCamera::kUnconfined;
    floor_ = FloorInPlay();
    if (!floor_) return;

    const float inset = Inset(*floor_, camera.fieldOfView);
    camera.confines.min.x = floor_->min.x + inset;
    camera.confines.max.x = floor_->max.x - inset;
    Update();
}

void LevelFraming::Update() {
    auto& camera = GetObject().Get<VirtualCamera>();
    if (!floor_ || !camera.follow) return;

    const float fieldOfView = camera.fieldOfView;
    // Where the camera must be, and where it comes to rest.
    Span kept{};
    Span rest{};
    if (const std::optional<float> still = StillHeight(*floor_, fieldOfView)) {
        kept = rest = {*still, *still};
    } else {
        const Span scrolling = Scrolling(*floor_, fieldOfView);
        const float hero = camera.follow->Position().y;
        kept = AroundHeight(hero, fieldOfView).Within(scrolling);
        if (kept.IsEmpty()) kept = scrolling;
        // The rows round the hero take well under half of the clear area, so there is always room for them;
        // the goal joins them when it fits.
        const float below = std::max(hero - kRowsAroundHero - kSpriteReach, floor_->min.y - kMargin);
        const float above = std::min(hero + kRowsAroundHero + kSpriteReach, floor_->max.y + kMargin);
        rest = kept.Nearest(HeightsShowing(below, above, fieldOfView));
        if (const GameObject* goal = Game::Instance().goalGO.Get()) {
            const Span withGoal = rest.Within(AroundHeight(goal->Position().y, fieldOfView));
            if (!withGoal.IsEmpty()) rest = withGoal;
        }
    }
    camera.confines.min.y = rest.min;
    camera.confines.max.y = rest.max;

    // Lagging behind a long dash, the camera would let the hero run under the HUD; it is dragged along
    // instead.
    Vec2 position = GetObject().Position();
    position.y = std::clamp(position.y, kept.min, kept.max);
    GetObject().SetPosition(position);
}
