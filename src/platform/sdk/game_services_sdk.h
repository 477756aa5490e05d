#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/sdk/sdk.h"

/// The platform's player accounts and leaderboards.
class GameServicesSdk : public Sdk<GameServicesSdk> {
public:
    /// Has no accounts, so every sign-in fails.
    static std::unique_ptr<GameServicesSdk> CreateDesktop();

    Event<> UserLoginSucceeded;
    Event<> UserLoginFailed;

    /// True while the player is signed in.
    virtual bool IsInitialized() const = 0;

    /// Asks the player to sign in; one of the two events follows.
    virtual void ManagedInit() = 0;

    virtual void ReportScore(int64_t score, const std::string& leaderboard) = 0;

    /// Shows the leaderboard's all-time scores.
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
};
