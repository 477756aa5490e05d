/*
 * Forwards calls to the live configuration engine, which is looked up afresh each time. Calls that
 * need a configuration go through UsableEngine, which throws when there is no engine or the engine
 * has no data; TryConf gives null in both cases.
 */
#include "config/rc_base.h"

#include <stdexcept>

#include "config/remote_config_base.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

RemoteConfigBase* TryEngine() {
    DebugX::AssertSet("Config.LocalReady");
    return VBase::TryRemoteConfigBase();
}

RemoteConfigBase& UsableEngine() {
    RemoteConfigBase* engine = TryEngine();
    if (!engine) throw std::logic_error("The configuration has not been loaded yet");
    engine->ThrowIfUnusable();
    return *engine;
}

}  // namespace

namespace RCBase {

ConfigBase& conf() {
    return *UsableEngine().GetConfigBase();
}

ConfigBase* TryConf() {
    const RemoteConfigBase* engine = TryEngine();
    return engine ? engine->GetConfigBase() : nullptr;
}

Json GetValue(const std::string& fieldName) {
    // A known field whose value is JSON null returns here too, so only an unknown name is
    // reported.
    if (auto value = UsableEngine().TryGetValue(fieldName)) return *value;
    VantrelAnalytics::Warn("conf.missing_field", {{"fieldName", fieldName}});
    return nullptr;
}

void SetValue(const std::string& key, const Json& value) {
    UsableEngine().ChangeExperimentValue(key, value);
}

}  // namespace RCBase
