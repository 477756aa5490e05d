// The yardstick: the least that a program must do to show a window of the given size with SDL. Given a number
// of seconds, it then draws one gradient triangle sixty times a second for that long, and tells the processor
// time of all its threads over the last of them.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "game/process_facts.h"

namespace {

constexpr int kFramesForMemory = 10;
constexpr double kFrameSec = 1.0 / 60;
/// Not counted: llvmpipe makes its threads and shaders in the first frames.
constexpr double kSettleSec = 1;

void ShowFrame(SDL_Renderer* renderer) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void ShowTriangle(SDL_Renderer* renderer, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Vertex corners[3] = {{{w / 2, h / 4}, {255, 80, 40, 255}, {0, 0}},
                                   {{w / 4, h * 3 / 4}, {40, 200, 80, 255}, {0, 0}},
                                   {{w * 3 / 4, h * 3 / 4}, {40, 80, 255, 255}, {0, 0}}};
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, nullptr, corners, 3, nullptr, 0);
    SDL_RenderPresent(renderer);
}

/// Returns the processor time of the process, in cores, over the last `seconds - kSettleSec` of them.
double DrawAtSixtyFrames(SDL_Renderer* renderer, int width, int height, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSec));
    auto next = start;
    double processorFromMs = 0;
    Clock::time_point measuredFrom;
    for (;;) {
        const auto now = Clock::now();
        if (measuredFrom == Clock::time_point{} && now - start >= std::chrono::duration<double>(kSettleSec)) {
            measuredFrom = now;
            processorFromMs = ProcessFacts::ProcessCpuMs();
        }
        if (now - start >= std::chrono::duration<double>(seconds)) break;
        ShowTriangle(renderer, width, height);
        next = std::max(next + frame, Clock::now());
        std::this_thread::sleep_until(next);
    }
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - measuredFrom).count();
    return (ProcessFacts::ProcessCpuMs() - processorFromMs) / wallMs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: bare-window WIDTH HEIGHT [SECONDS]\n", stderr);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    ShowFrame(renderer);
    std::printf("shown_at_us %lld\n", ProcessFacts::WallClockUs());
    for (int frame = 1; frame < kFramesForMemory; ++frame) ShowFrame(renderer);
    std::printf("peak_mb %.1f\n", ProcessFacts::PeakResidentMb());
    if (argc == 4) {
        const double seconds = std::atof(argv[3]);
        std::printf("rest_cores %.3f\n", DrawAtSixtyFrames(renderer, width, height, kSettleSec + seconds));
    }
    SDL_Quit();
}
