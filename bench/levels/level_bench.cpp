#include <benchmark/benchmark.h>

#include "driver/simulation.h"
#include "engine/render/display.h"
#include "engine/render/image_data.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "running_game.h"

namespace {

/// Corridors of dots around small pockets of wall, with the player in the top left corner.
RawLevelData Maze(int width, int height) {
    RawLevelData level;
    for (int row = 0; row < height; ++row) {
        auto& codes = level.data.emplace_back(1);
        for (int column = 0; column < width; ++column) codes.push_back(row % 3 && column % 4 ? "" : "d");
    }
    level.data.front()[1] = "p";
    level.data.back()[1] = "g";
    return level;
}

/// Runs the frames that the load asks for.
void Load(const RawLevelData& level) {
    const Task<> load = Game::Instance().LoadLevel(LevelGenerator::Instance().BuildLevel(level));
    Simulation::RunUntil([&] { return load.IsDone(); });
    load.Result();
}

/// From cell codes to a playable level: tiles, walls and objects.
void LevelBuild(benchmark::State& state) {
    EnsureGameIsRunning();
    const RawLevelData level = Maze(state.range(0), state.range(1));
    for (auto _ : state) {
        Load(level);
        state.PauseTiming();
        Game::Instance().CloseLevel();
        Simulation::RunFrames();
        state.ResumeTiming();
    }
    state.counters["per_cell"] = {
        static_cast<double>(state.range(0) * state.range(1)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(LevelBuild)->Args({30, 30})->Args({30, 60})->Args({300, 300})->Unit(benchmark::kMillisecond);

/// The same view of a small and a large level, with and without drawing it in software.
void LevelFrame(benchmark::State& state) {
    EnsureGameIsRunning();
    Load(Maze(state.range(0), state.range(0)));
    Simulation::RunFrames();
    Display::Capture();
    for (auto _ : state) {
        Simulation::RunFrames();
        if (state.range(1)) benchmark::DoNotOptimize(Display::Capture());
    }
}
BENCHMARK(LevelFrame)
    ->ArgsProduct({{30, 300}, {0, 1}})
    ->ArgNames({"side", "drawn"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
