/*
 * Collects the infrastructure services into two lists, plain ones and those that need consent, and
 * passes the engine's hooks on to them. Awake and Start go through RunOnce, which holds them back
 * for the gated list until consent is given; the other hooks go through Forward, which asks for
 * consent at the moment of the call. Both end in Run, which isolates the services from each
 * other's exceptions.
 */
#include "foundation/bootstrap/tessikit_infra_service_manager.h"

#include <fmt/format.h>

#include "config/rc_base.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/diagnostics/fps_service.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/type_name.h"
#include "services/analytics/interaction_tracking_service.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/attribution/branch_service.h"
#include "services/attribution/kochava_service.h"
#include "services/external/external_analytics_service.h"
#include "services/external/facebook_service.h"
#include "services/lifecycle/game_central_service.h"
#include "services/privacy/privacy_system.h"
#include "ui/devpanel/admin_service.h"

void TessikitInfraServiceManager::SingletonAwake() {
    // The order within a list is the order in which its services get every hook. Across the lists
    // it does not count: plain services are called before gated ones, wherever they stand here.
    services_.push_back(&LoggingService::Instance());
    services_.push_back(&FPSService::Instance());
    if (UseKochava) servicesWithPII_.push_back(&KochavaService::Instance());
    services_.push_back(&SessionService::Instance());
    servicesWithPII_.push_back(&BranchService::Instance());
    // Read once, while waking, so the configuration must exist by now; a value that turns positive
    // later does not add the service.
    if (RCBase::conf().touch_flush_interval_ms > 0)
        services_.push_back(&InteractionTrackingService::Instance());
    services_.push_back(&GameCentralService::Instance());
    services_.push_back(&AdminService::Instance());
    servicesWithPII_.push_back(&FacebookService::Instance());
    servicesWithPII_.push_back(&ExternalAnalyticsService::Instance());

    // Runs after both lists are complete, because RunOnce copies the gated one. OnAwake is raised
    // after this method, so its subscribers find the plain services already woken.
    RunOnce(&ServiceBase::Awake, "Awake");
}

void TessikitInfraServiceManager::Start() {
    RunOnce(&ServiceBase::Start, "Start");
}

void TessikitInfraServiceManager::Update() {
    Forward(&ServiceBase::Update, "Update");
}

void TessikitInfraServiceManager::OnFocus(bool hasFocus) {
    Forward([hasFocus](ServiceBase& service) { service.OnFocus(hasFocus); }, "Focus");
}

void TessikitInfraServiceManager::OnPause(bool pauseStatus) {
    Forward([pauseStatus](ServiceBase& service) { service.OnPause(pauseStatus); }, "Pause");
}

void TessikitInfraServiceManager::OnQuit() {
    Forward(&ServiceBase::OnQuit, "Quit");
}

void TessikitInfraServiceManager::RunOnce(const Hook& action, std::string_view hookName) {
    Run(services_, action, hookName);
    // The callback may run much later, so it owns copies of the list and the action. The hook name
    // is only a view: callers must pass text that lives as long as the program, as the literals
    // above do.
    PrivacySystem::DoOnceWhenAllowedToCollectPII(
        [gated = servicesWithPII_, action, hookName] { Run(gated, action, hookName); });
}

void TessikitInfraServiceManager::Forward(const Hook& action, std::string_view hookName) {
    Run(services_, action, hookName);
    // A hook that is skipped here is not replayed when consent comes later.
    if (PrivacySystem::AllowedToCollectPII().Value()) Run(servicesWithPII_, action, hookName);
}

void TessikitInfraServiceManager::Run(const Services& list, const Hook& action, std::string_view hookName) {
    for (ServiceBase* service : list) {
        try {
            action(*service);
        } catch (...) {
            // Dereferencing gives the type of the actual service, not ServiceBase. Only this part
            // is put in lower case: a name of SessionService failing in Awake gives
            // vantrel_service.sessionservice.Awake.fail.
            const std::string name = StringExtensions::ToLower(SimpleTypeName(typeid(*service)));
            VantrelAnalytics::Error(fmt::format("vantrel_service.{}.{}.fail", name, hookName),
                                    {{"err", VantrelAnalytics::Describe(std::current_exception())}});
        }
    }
}
