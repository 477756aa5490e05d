/*
 * Hands a text to the platform's sharing SDK on Android and iOS, with an analytics event sent just
 * before; elsewhere the text goes to the log.
 */
#include "services/social/sharing_system.h"

#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "platform/sdk/sharing_sdk.h"
#include "services/analytics/vantrel_analytics.h"

void SharingSystem::ShareText(const std::string& text, const std::string& subject) {
    if (!OSUtils::IsAndroid() && !OSUtils::IsIos()) {
        DebugX::Log("Sharing is not supported on non mobile platforms. text: " + text);
        return;
    }
    VantrelAnalytics::Info("sharing.text");
    SharingSdk::Instance().ShareText(text, subject);
}
