/*
 * Describes the visible canvas and the player as JSON. One pass over the visible items sorts them
 * into three lists.
 */
#include "driver/snapshot.h"

#include "engine/canvas/canvas_query.h"
#include "engine/core/time.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "ui/windows/v_window.h"

namespace {

Json DescribePlayer() {
    const PlayerController* player = PlayerController::TryInstance();
    const TilesManager* tiles = TilesManager::TryInstance();
    // The cell can be worked out only with a player, a tile manager and a current wall map.
    // Without them the same keys are returned, so a reader need not handle missing ones.
    if (!player || !tiles || !tiles->CurrWallsTilemap) return {{"x", 0}, {"y", 0}, {"alive", false}};
    const Cell cell = player->UnitGetCellOfCurrentPosition();
    return {{"x", cell.x}, {"y", cell.y}, {"alive", player->IsAlive()}};
}

}  // namespace

Json TakeSnapshot() {
    Json windows = Json::array();
    Json labels = Json::array();
    Json buttons = Json::array();
    for (const VisibleItem& item : CanvasQuery::Visible()) {
        // The tests are independent: a button with text is listed under both labels and buttons.
        if (item.object && item.object->TryGet<VWindow>()) windows.push_back(item.name);
        if (!item.text.empty()) labels.push_back(item.text);
        if (item.isButton) buttons.push_back(item.name);
    }
    // Frames divided by 60 give simulated seconds, which a shift of the wall clock does not
    // change.
    return {{"time", static_cast<double>(Time::FrameCount()) / 60},
            {"windows", windows},
            {"labels", labels},
            {"buttons", buttons},
            {"player", DescribePlayer()}};
}
