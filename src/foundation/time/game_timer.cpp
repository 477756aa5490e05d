/*
 * Measures time as a stored total plus, while running, the real time since the last start. Pausing
 * folds the running stretch into the total: stopped at 40 s and resumed, it reads 43 three seconds
 * later.
 */
#include "foundation/time/game_timer.h"

#include "foundation/time/time_utils.h"

void PauseScope::Dispose() {
    if (GameTimer* timer = std::exchange(timer_, nullptr)) timer->Resume();
}

GameTimer::GameTimer(bool isPaused) : isPaused_(isPaused) {
    Reset();
}

float GameTimer::GameTime() const {
    if (isPaused_) return gameTimeUntilLastPause_;
    return gameTimeUntilLastPause_ + (TimeUtils::RealtimeSinceStartup() - lastUnpausedTime_);
}

PauseScope GameTimer::Pause() {
    // An empty scope keeps a nested pause from ending the outer one.
    if (isPaused_) return PauseScope(nullptr);
    // Must precede the flag, since a paused `GameTime()` returns the old total.
    gameTimeUntilLastPause_ = GameTime();
    isPaused_ = true;
    return PauseScope(this);
}

void GameTimer::Resume() {
    // Restarting a running timer would lose the current stretch.
    if (!isPaused_) return;
    isPaused_ = false;
    lastUnpausedTime_ = TimeUtils::RealtimeSinceStartup();
}

void GameTimer::Reset() {
    lastUnpausedTime_ = TimeUtils::RealtimeSinceStartup();
    gameTimeUntilLastPause_ = 0;
}
