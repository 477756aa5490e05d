// The yardstick: the least that a program must do to show a window of the given size with SDL.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "game/process_facts.h"

namespace {

constexpr int kFramesForMemory = 10;

void ShowFrame(SDL_Renderer* renderer) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bare-window WIDTH HEIGHT\n", stderr);
        return 2;
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::atoi(argv[1]), std::atoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    ShowFrame(renderer);
    std::printf("shown_at_us %lld\n", ProcessFacts::WallClockUs());
    for (int frame = 1; frame < kFramesForMemory; ++frame) ShowFrame(renderer);
    std::printf("peak_mb %.1f\n", ProcessFacts::PeakResidentMb());
    SDL_Quit();
}
