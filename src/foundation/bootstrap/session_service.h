#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/event.h"
#include "foundation/bootstrap/service_base.h"
#include "foundation/time/game_timer.h"

/// Turns focus and pause changes into sessions, and keeps the time totals of the install.
class SessionService : public ServiceBaseOf<SessionService> {
public:
    /// A return after a longer absence starts a new session.
    static constexpr int64_t kSessionGapMs = 30 * 60 * 1000;

    Event<> OnSessionStarted;
    Event<> OnSessionActivated;
    Event<> OnSessionDeactivated;

    /// The first session of a run starts with the app.
    int64_t SessionStartUnixTimeMs() const;
    /// The length of this session, short absences included.
    int64_t SessionTimeMs() const;
    /// How long the app has been active in this run.
    float SessionScreenTimeSec() const;
    int64_t SessionScreenTimeMS() const;

    /// Active time over all runs; reading it stores it.
    int64_t GameScreenTimeMs();
    float GameScreenTimeSec();
    /// Session time over all runs; reading it stores it.
    int64_t GameTimeMs();

    void Awake() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool pauseStatus) override;

private:
    void MarkSessionActive();
    void MarkSessionInactive();
    void StartNewSession();
    int64_t GameMsBeforeSession();

    /// Empty while the app is active.
    std::optional<int64_t> lastInactiveUnixTimeMs_;
    std::optional<int64_t> sessionStartUnixTimeMs_;
    bool isFocused_ = true;
    bool isPaused_ = false;
    GameTimer screenTimer_{true};
    std::optional<int64_t> gameMsBeforeSession_;
    std::optional<int64_t> gameScreenMsAtStartup_;
};
