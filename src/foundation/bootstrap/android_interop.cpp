/*
 * Saves the install referrer in the infrastructure state, then sends the same text to analytics.
 */
#include "foundation/bootstrap/android_interop.h"

#include "foundation/state/infra_state.h"
#include "services/analytics/vantrel_analytics.h"

void AndroidInterop::OnInstallReceived(const std::string& param) {
    InfraState::Instance().InstallReferrer.SetValue(param);
    VantrelAnalytics::Info("install_referrer", {{"param", param}});
}
