#pragma once

#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/time/game_timer.h"

/// Pausable game time. It counts pause requests, and also stands still while the app is inactive.
class GameClock final : public SingletonDontDestroy<GameClock> {
public:
    /// One pause request, given back when the section ends.
    class [[nodiscard]] PauseSection {
    public:
        explicit PauseSection(bool active = true) : active_(active) {}
        PauseSection(PauseSection&& other) noexcept : active_(std::exchange(other.active_, false)) {}
        ~PauseSection() { Dispose(); }

        /// Gives the request back now, once.
        void Dispose();
        /// Leaves the request open, for a caller that ends it with `Resume`.
        void Detach() { active_ = false; }

    private:
        bool active_;
    };

    /// Seconds of game time.
    float GameTime() const { return gameTimer_.GameTime(); }
    /// Follows the timer, which a return from the background restarts even while requests are open.
    bool IsPaused() const { return gameTimer_.IsPaused(); }

    /// The first request stops the timer and the registered sequences. Without `activate` nothing happens.
    PauseSection Pause(bool activate = true);
    /// Ends one request, if there is any; the last lets the timer and the sequences go on.
    void Resume();

    void AddActiveSequence(const Sequence& sequence);
    void RemoveActiveSequence(const Sequence& sequence);
    /// A new, registered sequence. It plays even if the clock is paused now.
    Sequence CreatePausableSequence(const Object& owner);
    /// Takes over the sequence's completion callback, and unregisters it when it has completed.
    Task<> WaitForSequenceCompletion(Sequence seq);

    Task<> WaitUntilResumed();
    /// Done at once for a delay of zero; any other takes at least one frame.
    Task<> DelayGameTimeSec(float delaySec);

private:
    void SingletonAwake() override;
    void OnGameActivated() { gameTimer_.Resume(); }
    void OnGameDeactivated() { gameTimer_.Pause().Detach(); }

    GameTimer gameTimer_;
    int activePauseRequests_ = 0;
    std::vector<Sequence> sequences_;
};
