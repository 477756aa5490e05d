/*
 * Sends a keepalive report once the interval has passed; a long gap gives one report, not several.
 */
#include "foundation/bootstrap/keepalive_service.h"

#include "foundation/time/time_utils.h"
#include "services/analytics/vantrel_analytics.h"

void KeepaliveService::Update() {
    const float now = TimeUtils::RealtimeSinceStartup();
    if (now < lastKeepaliveTime_ + KeepAliveIntervalSeconds) return;
    lastKeepaliveTime_ = now;
    VantrelAnalytics::App_Keepalive();
}
