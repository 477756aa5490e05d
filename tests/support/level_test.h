#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/input/key.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "support/app_test.h"

/// Plays small levels in the real game, through real key events. Column c of row r is the cell (c, -r).
class LevelTest : public AppTest {
protected:
    /// Starts the game on that levels CSV and runs it until the player stands ready. A text without a header
    /// is one level. There are no windows, ads, tutorial or chance coins, unless `config` brings them back.
    void Play(std::string_view csv, const Json& config = Json::object());
    /// The same start, on whatever levels the game finds, without running a frame.
    void StartWithoutWindows(const Json& config = Json::object());

    /// Holds the key for one frame and lets it go in the next.
    static void Press(Key key);
    /// Presses each key in turn, and after each runs until the player is at rest or dead.
    static void Dash(std::initializer_list<Key> keys);
    static void Dash(Key key) { Dash({key}); }

    static Game& TheGame() { return Game::Instance(); }
    static PlayerController& Player() { return PlayerController::instance(); }
    static const Tile* WallAt(Cell cell) { return TilesManager::Instance().CurrWallsTilemap->GetTile(cell); }
    static const Tile* ItemAt(Cell cell) { return TilesManager::Instance().CurrItemsTilemap->GetTile(cell); }
};
