/*
 * Turns focus and pause signals into an active or inactive state, held in one optional: empty
 * while active, otherwise the moment of leaving. A return compares that moment with the clock and
 * either carries on the session or opens a new one. The time totals are not counted up step by
 * step: a read adds the current session or run to a base taken from InfraState and writes the sum
 * back.
 */
#include "foundation/bootstrap/session_service.h"

#include <algorithm>
#include <utility>

#include "foundation/state/infra_state.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/time/time_utils.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/privacy/privacy_system.h"

int64_t SessionService::SessionStartUnixTimeMs() const {
    return sessionStartUnixTimeMs_.value_or(TimeUtils::StartUnixTimeMs());
}

int64_t SessionService::SessionTimeMs() const {
    return TimeUtils::UnixTimeMs() - SessionStartUnixTimeMs();
}

float SessionService::SessionScreenTimeSec() const {
    return screenTimer_.GameTime();
}

int64_t SessionService::SessionScreenTimeMS() const {
    return static_cast<int64_t>(SessionScreenTimeSec() * 1000);
}

int64_t SessionService::GameScreenTimeMs() {
    LongStateProperty& total = InfraState::Instance().GameScreenMs;
    // The base is taken once per run, before the first write below. Taken again on each read it
    // would count the run twice: a stored 100000 read at 5000 and then at 8000 ms gives 105000 and
    // 108000, not 113000.
    if (!gameScreenMsAtStartup_) gameScreenMsAtStartup_ = total.Value();
    total.SetValue(*gameScreenMsAtStartup_ + SessionScreenTimeMS());
    return total.Value();
}

float SessionService::GameScreenTimeSec() {
    return static_cast<float>(GameScreenTimeMs()) / 1000;
}

int64_t SessionService::GameTimeMs() {
    LongStateProperty& total = InfraState::Instance().GameMs;
    total.SetValue(GameMsBeforeSession() + SessionTimeMs());
    return total.Value();
}

int64_t SessionService::GameMsBeforeSession() {
    if (!gameMsBeforeSession_) gameMsBeforeSession_ = InfraState::Instance().GameMs.Value();
    return *gameMsBeforeSession_;
}

void SessionService::Awake() {
    lastInactiveUnixTimeMs_ = TimeUtils::UnixTimeMs();
    // The time set just above makes this take the path of a return with a gap near zero: it
    // resumes the timer and raises OnSessionActivated, but leaves opening the session to
    // StartNewSession below.
    MarkSessionActive();
    if (InfraStateLogic::CurrentRunNumber() == 0) VantrelAnalytics::App_FirstOpen();
    VantrelAnalytics::App_Open();
    PrivacySystem::DoOnceWhenAllowedToCollectPII(VantrelAnalytics::DeviceData);
    StartNewSession();
}

void SessionService::OnFocus(bool hasFocus) {
    // A repeated value is dropped, so only a real change gets through.
    if (std::exchange(isFocused_, hasFocus) == hasFocus) return;
    hasFocus ? MarkSessionActive() : MarkSessionInactive();
}

void SessionService::OnPause(bool pauseStatus) {
    if (std::exchange(isPaused_, pauseStatus) == pauseStatus) return;
    pauseStatus ? MarkSessionInactive() : MarkSessionActive();
}

void SessionService::MarkSessionActive() {
    const std::optional<int64_t> leftAtMs = std::exchange(lastInactiveUnixTimeMs_, std::nullopt);
    if (!leftAtMs) return;
    screenTimer_.Resume();
    const int64_t now = TimeUtils::UnixTimeMs();
    // An absence of exactly the gap still continues the old session.
    if (now - *leftAtMs > kSessionGapMs) {
        // The old session ended when the player left, but a beacon sent since then has stored more than that.
        const int64_t totalOnLeaving = GameMsBeforeSession() + (*leftAtMs - SessionStartUnixTimeMs());
        // With a base of 600000 and a leave 120000 ms into the session, the total is 720000; if a
        // read during the absence stored 900000, that stays, so the total does not fall. This must
        // come before the new start time is set, because the sum above needs the old one.
        gameMsBeforeSession_ = std::max(totalOnLeaving, InfraState::Instance().GameMs.Value());
        sessionStartUnixTimeMs_ = now;
        InfraStateLogic::AdvanceSessionNumber();
        StartNewSession();
    }
    OnSessionActivated.Raise();
}

void SessionService::MarkSessionInactive() {
    screenTimer_.Pause().Detach();
    // A second signal while already inactive moves the time of leaving forward but raises no
    // second event.
    const bool wasActive = !std::exchange(lastInactiveUnixTimeMs_, TimeUtils::UnixTimeMs());
    if (wasActive) OnSessionDeactivated.Raise();
}

void SessionService::StartNewSession() {
    VantrelAnalytics::Session_Start();
    OnSessionStarted.Raise();
}
