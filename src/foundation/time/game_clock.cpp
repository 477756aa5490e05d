/*
 * Stops and restarts game time by counting pause requests: the first stops the timer and the
 * registered sequences, the last one returned starts them again. Session events act on the timer
 * alone, leaving the count and the sequences as they are. The waiting tasks poll the timer once a
 * frame.
 */
#include "foundation/time/game_clock.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/math_utils.h"

void GameClock::PauseSection::Dispose() {
    // Clearing the flag first lets an early `Dispose` and the later destructor return one request
    // between them.
    if (!std::exchange(active_, false)) return;
    if (GameClock* clock = TryInstance()) clock->Resume();
}

void GameClock::SingletonAwake() {
    gameTimer_.Reset();
    SessionService::Instance().OnSessionActivated.Subscribe(*this, [this] { OnGameActivated(); });
    SessionService::Instance().OnSessionDeactivated.Subscribe(*this, [this] { OnGameDeactivated(); });
}

GameClock::PauseSection GameClock::Pause(bool activate) {
    if (activate && activePauseRequests_++ == 0) {
        DebugX::Log("Game Paused");
        // Without `Detach` the temporary scope would restart the timer at the end of this
        // statement.
        gameTimer_.Pause().Detach();
        for (const Sequence& sequence : sequences_) sequence.Pause();
    }
    return PauseSection(activate);
}

void GameClock::Resume() {
    // Keeps the count from going below zero, where the next `Pause` would no longer see itself as
    // the first.
    if (activePauseRequests_ == 0) return;
    if (--activePauseRequests_ > 0) return;
    DebugX::Log("Game Resumed");
    gameTimer_.Resume();
    for (const Sequence& sequence : sequences_) sequence.Play();
}

void GameClock::AddActiveSequence(const Sequence& sequence) {
    sequences_.push_back(sequence);
}

void GameClock::RemoveActiveSequence(const Sequence& sequence) {
    // Removes one entry at most; a sequence added twice stays registered once.
    const auto found = std::ranges::find(sequences_, sequence);
    if (found != sequences_.end()) sequences_.erase(found);
}

Sequence GameClock::CreatePausableSequence(const Object& owner) {
    return sequences_.emplace_back(owner);
}

Task<> GameClock::WaitForSequenceCompletion(Sequence seq) {
    const CompletionSource<> completed;
    seq.OnComplete([completed] { completed.SetResult(); });
    if (!seq.IsComplete()) co_await completed.GetTask();
    RemoveActiveSequence(seq);
}

Task<> GameClock::WaitUntilResumed() {
    while (IsPaused()) co_await NextFrame();
}

Task<> GameClock::DelayGameTimeSec(float delaySec) {
    if (FloatExtensions::IsZero(delaySec)) co_return;
    // The deadline is in game time, so a pause prolongs the wait. A negative delay still takes one
    // frame.
    const float end = GameTime() + delaySec;
    do {
        co_await NextFrame();
    } while (GameTime() < end);
}
