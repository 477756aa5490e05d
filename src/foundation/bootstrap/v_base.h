#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/rc_base.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/infra_state.h"

class RemoteConfigBase;

/// The bootstrap: holds the start-up context and drives the start-up from the first scene on.
class VBase : public Component {
public:
    /// How many engine errors and exceptions of a run are reported.
    static constexpr int MaxErrorsToTrack = 10;

    /// The last deep link that was delivered in this run.
    static inline std::optional<std::string> NonDeferredDeepLinkUrl;
    /// Raised once, as soon as the configuration engine exists.
    static inline Event<> OnRemoteConfigBaseReady;

    /// What the developer panel's log views are made from.
    ObjectTemplate logDisplayTemplate;

    /// The configuration engine; throws before the start-up has built it.
    static ::RemoteConfigBase& RemoteConfigBase();
    static ::RemoteConfigBase* TryRemoteConfigBase();
    /// Installs the configuration engine and raises `OnRemoteConfigBaseReady`.
    static void SetRemoteConfigBase(std::shared_ptr<::RemoteConfigBase> engine);
    /// The root state; throws before the start-up has built it.
    static ::StateBase& StateBase();
    static ::InfraState& InfraState() { return ::InfraState::Instance(); }
    static ConfigBase& InfraConf() { return RCBase::conf(); }

    /// Sends one record to the event-logging endpoint, past the analytics queue. Never throws.
    static void SendDebugBeacon(const std::string& event, const std::string& level = "info");
    /// Remembers a deep link, unless it is empty.
    static void OnCorevoDeepLinkActivated(const std::string& url);
    /// Reports the close, sends the queued analytics and quits, also when the sending fails.
    static void Quit(const std::string& source);

    int WakeOrder() const override { return ScriptExecutionOrder::kBootstrap; }
    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    using StateFactory = std::function<std::unique_ptr<::StateBase>()>;
    using ConfigFactory = std::function<std::shared_ptr<::RemoteConfigBase>(const std::string& url)>;

    /// Sets up time, threads and the data folder. Must not read the configuration.
    static void EssentialInitStart();
    /// Builds the state and the configuration engine. Must not read the configuration.
    static void EssentialInitEnd(const StateFactory& createState, const ConfigFactory& createConfig);

    /// An edition's own step at the end of the wake.
    virtual void EditionAwake() {}

private:
    static void FireOnRemoteConfigBaseReady();
    static void RegisterOnCorevoDeepLinkData();
    static void RegisterOnCorevoLogMessages();
    static void CollectAdvertisingID();
    /// Never throws.
    static void LogCurrentExperimentGroups();
    static void ChangeQuality();

    Task<> StartAsyncInit();
    Task<> FillConfigCommons();
    Task<> FillCountryCommons();
    Task<> FetchCountry();
    Task<> FetchCountryNoAwait();
};

/// The bootstrap of an edition with its own configuration and root state types.
template <class TConf, class TState>
class VBaseOf : public VBase {
public:
    /// The live configuration; throws before the start-up has built it.
    static TConf& Conf() { return static_cast<TConf&>(InfraConf()); }
    static TConf* TryConf() {
        return TryRemoteConfigBase() ? static_cast<TConf*>(RCBase::TryConf()) : nullptr;
    }
    /// The root state; throws before the start-up has built it.
    static TState& State() { return static_cast<TState&>(StateBase()); }
};
