// A levels sheet: parsed, built, loaded into the real game and played for a few dashes.

#include <memory>
#include <string>

#include "driver/actions.h"
#include "driver/simulation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "fuzz.h"
#include "gameplay/game.h"
#include "gameplay/levels/cell_codes.h"
#include "gameplay/levels/level_generator.h"
#include "running_game.h"

namespace {

constexpr double kDashSec = 0.1;

void Play(const RawLevelData& level) {
    std::shared_ptr<LevelTilesData> tiles;
    try {
        tiles = LevelGenerator::Instance().BuildLevel(level);
    } catch (const CellCodeError&) {
        return;
    }
    const Task<> load = Game::Instance().LoadLevel(tiles);
    Require(Simulation::RunUntil([&load] { return load.IsDone(); }));
    load.Result();
    for (const Key key : {Key::Up, Key::Right, Key::Down, Key::Left}) Actions::Press({key}, kDashSec);
}

}  // namespace

void Fuzz(std::string_view input) {
    EnsureGameIsRunning();
    const Lifetime run;
    Log::OnMessage().Subscribe(
        run, [](Log::Level level, const std::string&) { Require(level != Log::Level::Exception); });
    Random::Seed(1);
    Game::Instance().EnemiesDelayFromLevelStart = 0;

    // Every level is built alike, so one for each input is enough.
    const LevelsDocument sheet = ParseLevelsCsv(input);
    const auto& levels = sheet.regular.empty() ? sheet.special : sheet.regular;
    if (!levels.empty()) Play(levels.back());
    Game::Instance().CloseLevel();
    Simulation::RunFrames();
}
