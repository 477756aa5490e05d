#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"

/// Sign-in, scores and the leaderboard screen. The key `gameservices_init` says when the player signs in:
/// "never", at the "start", or else when the leaderboard opens.
class LeaderboardSystem final : public SingletonDontDestroy<LeaderboardSystem> {
public:
    static bool ShouldShowLeaderboardButton();

    /// Whether the player is signed in afterwards. Callers that overlap share one request.
    Task<bool> Login();

    /// Sent while signed in; the run's best score is sent again at each sign-in.
    void ReportScore(int64_t score);

    /// Shows the leaderboard, under the busy overlay while the player signs in.
    Task<> OpenLeaderboard(bool allowLogin = true);

    void Start() override;

private:
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void CompleteLogin(bool signedIn);

    std::optional<int64_t> lastReportedScore_;
    std::optional<CompletionSource<bool>> loginTask_;
};
