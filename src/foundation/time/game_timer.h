#pragma once

#include <utility>

class GameTimer;

/// Resumes the timer it paused when it ends. It must not outlive that timer.
class [[nodiscard]] PauseScope {
public:
    explicit PauseScope(GameTimer* timer) : timer_(timer) {}
    PauseScope(PauseScope&& other) noexcept : timer_(std::exchange(other.timer_, nullptr)) {}
    ~PauseScope() { Dispose(); }

    /// Resumes the timer now, once.
    void Dispose();
    /// Leaves the timer paused until somebody calls `Resume`.
    void Detach() { timer_ = nullptr; }

private:
    GameTimer* timer_;
};

/// A pausable stopwatch over real time. It does not count pauses: any `Resume` restarts it.
class GameTimer {
public:
    explicit GameTimer(bool isPaused = false);

    /// Seconds counted.
    float GameTime() const;
    bool IsPaused() const { return isPaused_; }

    /// Stops the timer; the scope is empty when it was stopped already.
    PauseScope Pause();
    void Resume();
    /// Counts from 0 again, paused or running as before.
    void Reset();

private:
    float lastUnpausedTime_ = 0;
    float gameTimeUntilLastPause_ = 0;
    bool isPaused_;
};
