#include "gameplay/themes/background_placer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/theme_so.h"
#include "services/lifecycle/game_central.h"

namespace {

/// As `AddPrefab` takes it: upper ends excluded, except in a range of one row or column.
struct CellRange {
    int xMin;
    int xMax;
    int yMin;
    int yMax;

    int Columns() const { return std::max(xMax - xMin, 1); }
    int Count() const { return Columns() * std::max(yMax - yMin, 1); }
    /// Row by row from the lower left.
    Cell At(int index) const { return {xMin + index % Columns(), yMin + index / Columns()}; }
};

/// How far a decoration that stands on a wall may sink into it, behind the rim that overhangs the wall's
/// cell, to come out from under the HUD's top board, in world units.
constexpr float kDeepestSink = 0.25f;

/// What `measure` gives for the object's enabled renderers, all together; nothing when none gives anything.
template <typename Measure>
std::optional<Rect> Enclosing(const GameObject& object, Measure measure) {
    std::optional<Rect> bounds;
    for (const Renderer* renderer : object.FindAllInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        const std::optional<Rect> drawn = measure(*renderer);
        if (!drawn) continue;
        bounds = bounds ? Rect{glm::min(bounds->min, drawn->min), glm::max(bounds->max, drawn->max)} : *drawn;
    }
    return bounds;
}

/// The bounds of the decorations that the level's own cells grew. Those that the camera never shows whole
/// between the HUD's boards, swaying included, are left out, since only a part of them would ever be seen;
/// one that stands on a wall may sink a little into it to come clear. What is seen is judged by the ink of
/// their pictures, whose transparent margins may well lie under a board.
std::vector<Rect> KeepLevelDecorations(const std::optional<Rect>& clear) {
    const ThemeSO& theme = TilesManager::theme();
    const std::string names[] = {theme.LeftDecoPrefab.Name(), theme.UpDecoPrefab.Name()};
    std::vector<Rect> taken;
    for (GameObject* child : Game::Instance().currLevelRootGO->Children()) {
        if (std::ranges::find(names, child->name) == std::end(names)) continue;
        const std::optional<Rect> bounds = BackgroundPlacer::DrawnBounds(*child);
        const std::optional<Rect> ink = BackgroundPlacer::InkBounds(*child);
        if (!bounds || !ink) continue;
        const Vec2 sway{0, BackgroundPlacer::kSway};
        const float sink = clear && child->name == theme.UpDecoPrefab.Name()
                               ? std::clamp(ink->max.y + sway.y - clear->max.y, 0.0f, kDeepestSink)
                               : 0.0f;
        const Vec2 down{0, sink};
        if (!clear || (clear->Contains(ink->min - sway - down) && clear->Contains(ink->max + sway - down))) {
            child->SetPosition(child->Position() - down);
            taken.push_back({bounds->min - down, bounds->max - down});
        } else {
            child->SetActive(false);
            child->Destroy();
        }
    }
    return taken;
}

bool IsClear(const Rect& bounds, const std::optional<Vec2>& heights, const std::vector<Rect>& taken) {
    const Rect aired{bounds.min - BackgroundPlacer::kAir, bounds.max + BackgroundPlacer::kAir};
    if (heights && (aired.min.y < heights->x || aired.max.y > heights->y)) return false;
    return std::ranges::none_of(taken, [&aired](const Rect& other) { return aired.Overlaps(other); });
}

/// On the cell drawn by lot, or else on the next one of the range that is clear. Each decoration draws once,
/// so that one moved or left out leaves the others where they were.
void AddClear(const CellRange& range, const std::optional<Vec2>& heights, std::vector<Rect>& taken) {
    GameObject& decoration = BackgroundPlacer::AddPrefab(range.xMin, range.xMax, range.yMin, range.yMax);
    const Tilemap& walls = *TilesManager::Instance().CurrWallsTilemap;
    const Vec2 drawn = decoration.Position();
    const Cell first = walls.WorldToCell(drawn);
    const int start = (first.y - range.yMin) * range.Columns() + (first.x - range.xMin);
    for (int step = 0; step < range.Count(); ++step) {
        decoration.SetPosition(walls.CellCenterWorld(range.At((start + step) % range.Count())));
        const std::optional<Rect> bounds = BackgroundPlacer::DrawnBounds(decoration);
        if (!bounds) return;
        if (IsClear(*bounds, heights, taken)) {
            taken.push_back(*bounds);
            return;
        }
    }
    decoration.SetActive(false);
    decoration.Destroy();
}

}  // namespace

void BackgroundPlacer::Start() {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] {
        if (GetObject().ActiveInHierarchy()) Place();
    });
}

void BackgroundPlacer::Place() const {
    const TilesManager& tiles = TilesManager::Instance();
    const bool hasFloor = tiles.MinCellX <= tiles.MaxCellX;
    if (!TilesManager::theme().BackgroundPrefab || !hasFloor || !tiles.CurrWallsTilemap) return;

    const Cell min = Cell{tiles.MinCellX, tiles.MinCellY} - CellPadding;
    const Cell max = Cell{tiles.MaxCellX, tiles.MaxCellY} + CellPadding;
    const std::optional<Vec2> heights = ClearHeights ? ClearHeights() : std::nullopt;
    std::vector<Rect> taken = KeepLevelDecorations(ClearReach ? ClearReach() : std::nullopt);
    AddClear({min.x, max.x, min.y, min.y}, heights, taken);
    AddClear({min.x, max.x, max.y, max.y}, heights, taken);
    AddClear({min.x, min.x, min.y, max.y}, heights, taken);
    AddClear({max.x, max.x, min.y, max.y}, heights, taken);
}

GameObject& BackgroundPlacer::AddPrefab(int xMin, int xMax, int yMin, int yMax) {
    const Cell cell{Random::Range(xMin, xMax), Random::Range(yMin, yMax)};
    return TilesManager::theme().BackgroundPrefab.Instantiate({
        .parent = Game::Instance().currLevelRootGO.Get(),
        .position = TilesManager::Instance().CurrWallsTilemap->CellCenterWorld(cell),
        .rotation = 0,
    });
}

std::optional<Rect> BackgroundPlacer::DrawnBounds(const GameObject& object) {
    return Enclosing(object, [](const Renderer& renderer) { return std::optional(renderer.WorldBounds()); });
}

std::optional<Rect> BackgroundPlacer::InkBounds(const GameObject& object) {
    return Enclosing(object, [](const Renderer& renderer) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        return sprite ? sprite->WorldInkBounds() : std::optional(renderer.WorldBounds());
    });
}
