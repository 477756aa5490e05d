#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/bootstrap/service_base.h"
#include "foundation/bootstrap/singleton.h"

/// The service host: creates the infrastructure services in a fixed order and forwards the engine's hooks to
/// them. Those that collect personal data hear nothing without consent.
class TessikitInfraServiceManager final : public SingletonDontDestroy<TessikitInfraServiceManager> {
public:
    using Services = std::vector<ServiceBase*>;
    using Hook = std::function<void(ServiceBase&)>;

    /// Whether the install-attribution service runs.
    bool UseKochava = true;

    const Services& PlainServices() const { return services_; }
    const Services& ServicesWithPII() const { return servicesWithPII_; }

    /// Calls the hook on each service in turn; a failure is reported and the next service still runs.
    static void Run(const Services& list, const Hook& action, std::string_view hookName);

    int WakeOrder() const override { return ScriptExecutionOrder::kServiceHost; }
    void Start() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

private:
    void SingletonAwake() override;
    /// For the hooks that a gated service must not miss: they wait for consent.
    void RunOnce(const Hook& action, std::string_view hookName);
    /// For the hooks that a gated service gets only while consent holds.
    void Forward(const Hook& action, std::string_view hookName);

    Services services_;
    Services servicesWithPII_;
};
