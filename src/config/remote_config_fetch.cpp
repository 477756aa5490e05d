// The part of RemoteConfigBase that talks to the configuration host.

#include <fmt/format.h>

#include "config/config_fill.h"
#include "config/geo_location_utils.h"
#include "config/http_utils.h"
#include "config/remote_config_base.h"
#include "engine/core/log.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "foundation/storage/storage_utils.h"
#include "foundation/time/time_utils.h"
#include "platform/http.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

/// The host answers this for a document that it does not have.
constexpr int kMissingDocumentCode = 403;

// The stored country wins over the located one. The last fallback keeps both the query and the mab
// address filled in when neither is known.
std::string BestKnownCountry() {
    return InfraState::Instance().CountryCode.Value().value_or(
        GeoLocationUtils::CountryCode.value_or("UNKN"));
}

Json RequestAttributes() {
    return {{"hostname", AppInfo::hostname},
            {"system", AppInfo::system_name},
            {"country", BestKnownCountry()},
            {"env", AppInfo::env},
            {"app_version", AppInfo::ver}};
}

// Ends with nothing after a failed request or an unreadable document, so callers need no error
// handling. A missing document is a warning, other failures are errors.
Task<std::optional<MabData>> FetchMabValues() {
    const auto section = ProfilingUtils::ProfileSection("RemoteConfig.FetchMABAsync");
    // With no known country on Android the path ends in "/android/UNKN/values.json". Encoding
    // keeps an unusual country text within its one path segment.
    const std::string url = fmt::format(
        "{}mabs/general/{}/{}/{}/values.json", RemoteConfigBase::ConfigCdnBaseUrl(), AppInfo::system_name,
        RemoteConfigBase::GetConfigOSName(), Http::PercentEncode(BestKnownCountry()));
    // Declared outside the try block so that the error report can carry the text that failed to
    // parse. It is still empty when the request itself failed.
    std::optional<std::string> text;
    try {
        text = co_await HttpUtils::HttpReq<std::string>(url);
        MabData values = JsonUtils::DeserializeObject<MabData>(*text, "MabData");
        // Stored only after parsing has succeeded. Otherwise a malformed document would make
        // FetchMabIfNeededAsync take the values for loaded and skip the next request.
        InfraState::Instance().UsedMabStr.SetValue(text);
        co_return values;
    } catch (const std::exception& failure) {
        if (ResponseCodeOf(failure) == kMissingDocumentCode) {
            VantrelAnalytics::Warn("mab.remote_missing", {{"url", url}});
        } else {
            VantrelAnalytics::Error(
                "mab.remote_error",
                {{"err", VantrelAnalytics::Describe(failure)}, {"url", url}, {"mab_str", OrNull(text)}});
        }
    }
    co_return std::nullopt;
}

}  // namespace

// Fetches and applies first, then releases the waiters and raises the event, and writes to storage
// last, so nobody waits for the disk. A missing or unreadable remote document is no failure here:
// FetchRemoteSettings returns nothing and the local values stand.
Task<> RemoteConfigBase::FetchRemoteConfigs() {
    const auto section = ProfilingUtils::ProfileSection("RemoteConfig.FetchRemoteConfigs");
    try {
        std::optional<ConfigSettings> remote;
        if (AppInfo::LoadRemoteConfig) remote = co_await FetchRemoteSettings();
        if (remote) co_await ApplyRemoteSettings(*remote);

        remoteConfigLoadDone_.SetResult();
        OnConfigBaseLoaded.Raise(GetConfigBase());
        // Without remote settings nothing above has waited for the local load, and the sticky
        // values must be in place before they are written back.
        co_await localLoadDone_.GetTask();

        // The held settings are saved, not the fetched ones: after a newer document they are the
        // local settings with the remote ones laid over them. Without a remote document the cache
        // is left alone.
        if (remote) {
            co_await StorageUtils::SaveObject(Data().configSettings, CachedConfigSettingsStorageName,
                                              /*prettify=*/true, /*useWorkerThread=*/true);
        }
        if (configData_) co_await PersistStickyConfigValues(configData_->stickyPropertyValues);
    } catch (const std::exception& failure) {
        RemoteLoadFailException = trace_.remoteUnexpectedException = std::current_exception();
        remoteConfigLoadDone_.SetResult();
        // The failure may be a listener's, which would only fail again and hide the report.
        Log::Guarded([] { OnConfigBaseLoaded.Raise(nullptr); });
        VantrelAnalytics::Error("config.remote_unexpected_error",
                                {{"err", VantrelAnalytics::Describe(failure)}});
    }
    trace_.finalConfig = GetConfigBase();
}

Task<std::optional<ConfigSettings>> RemoteConfigBase::FetchRemoteSettings() {
    // A reference into the trace, so the received text outlives this call. ApplyRemoteSettings
    // compares it with the local text, and the error report shows it when parsing fails.
    std::optional<std::string>& text = trace_.remoteSimplifiedConfigSettingsJson;
    try {
        text = co_await HttpUtils::HttpReq<std::string>(
            configUri_ + "?" + HttpUtils::DictionaryToQueryString(RequestAttributes()));
        ConfigSettings remote = ReadSimplifiedConfigSettingsJson(*text);
        DebugX::Log("Successfully fetched Remote config settings file ver " + remote.version.value_or(""));
        co_return remote;
    } catch (const std::exception& failure) {
        if (ResponseCodeOf(failure) == kMissingDocumentCode) {
            trace_.remoteMissingException = std::current_exception();
            VantrelAnalytics::Error("config.remote_missing", {{"url", configUri_}});
        } else {
            trace_.remoteErrorException = std::current_exception();
            VantrelAnalytics::Error("config.remote_error",
                                    {{"err", VantrelAnalytics::Describe(failure)}, {"json", OrNull(text)}});
        }
    }
    co_return std::nullopt;
}

Task<> RemoteConfigBase::ApplyRemoteSettings(ConfigSettings remote) {
    // The remote settings are laid over the local ones, so those must be complete first.
    co_await localLoadDone_.GetTask();
    ConfigData& data = Data();
    // Strictly newer: if both sides are at the same version the comparison gives 0, and the held
    // settings and their origin stay as they are.
    const bool isNewer = CompareVersionStrings(remote.version, data.configSettings.version) > 0;
    if (isNewer) {
        data.configSettings.Overlay(remote);
        data.origin = ConfigOrigin::Remote;
    }

    // Asked for even when the settings are not newer, since mab values alone are reason enough for
    // a refill. It comes after the overlay, but the switch it reads is still that of the object
    // before the refill.
    const std::optional<MabData> mab = co_await WaitForMabValues();
    if (isNewer || mab) {
        FillConfigObject(configType_, data, /*appendToExistingConfig=*/true, stickyValuesFileExists_, trace_,
                         mab ? &*mab : nullptr);
    }

    // Equal versions should mean equal texts. A difference is only reported, and by then the
    // values have been applied.
    if (remote.version == localConfigSettings_.version &&
        trace_.remoteSimplifiedConfigSettingsJson != trace_.localSimplifiedConfigSettingsJson) {
        VantrelAnalytics::Error("config.remote_local_content_conflict");
    }
}

Task<std::optional<MabData>> RemoteConfigBase::WaitForMabValues() {
    // Both checks must come before the wait. FetchMabIfNeededAsync never completes mabDone_ when
    // LoadConfigMab is off, so waiting then would hold up the remote phase for good.
    if (!Data().config->config_mab || !AppInfo::LoadConfigMab) co_return std::nullopt;
    const int64_t startMs = TimeUtils::UnixTimeMs();
    // Only the time spent here counts as added delay. If the values arrive 900 ms after a common
    // start and this line is reached after 700 ms, about 200 ms are reported.
    const std::optional<MabData> values = co_await mabDone_.GetTask();
    // The key may have been switched off during the wait.
    if (!values || !Data().config->config_mab) co_return std::nullopt;
    VantrelAnalytics::Info("mab.fetched",
                           {{"newMabData", *values}, {"addedDelayMs", TimeUtils::UnixTimeMs() - startMs}});
    co_return values;
}

Task<> RemoteConfigBase::FetchMabIfNeededAsync() {
    if (!AppInfo::LoadConfigMab) co_return;
    if (InfraState::Instance().UsedMabStr.Value()) {
        DebugX::Log("MAB already loaded");
        // Completed with nothing rather than left open, so that WaitForMabValues can go on.
        mabDone_.SetResult(std::nullopt);
    } else {
        mabDone_.SetResult(co_await FetchMabValues());
    }
}
