/*
 * Meets each sign-in request with a posted `UserLoginFailed`. No state changes, so `IsInitialized`
 * stays false throughout, and score reports and leaderboard requests have no effect.
 */
#include "platform/sdk/game_services_sdk.h"

#include "engine/async/scheduler.h"

namespace {

class DesktopGameServicesSdk final : public GameServicesSdk, private Object {
public:
    bool IsInitialized() const override { return false; }

    void ManagedInit() override {
        Scheduler::Post(*this, [this] { UserLoginFailed.Raise(); });
    }

    void ReportScore(int64_t, const std::string&) override {}
    void ShowLeaderboard(const std::string&) override {}
};

}  // namespace

std::unique_ptr<GameServicesSdk> GameServicesSdk::CreateDesktop() {
    return std::make_unique<DesktopGameServicesSdk>();
}
