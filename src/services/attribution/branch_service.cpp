/*
 * Connects the deep link client to the game. Start opens the client's session, and each answer
 * comes back to CallbackWithBranchUniversalObject, which sorts the link's metadata by key prefix,
 * applies config and state overrides, reports the response and then tells the subscribers.
 * CreateDeepLink is the way out: it writes metadata with the same prefixes and posts it to the
 * link host, so both directions depend on the prefix constants.
 */
#include "services/attribution/branch_service.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "config/http_utils.h"
#include "config/remote_config_base.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/type_extensions.h"
#include "foundation/state/state_base.h"
#include "foundation/storage/json_optional.h"
#include "platform/launch_settings.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

constexpr int kCreateLinkTimeoutMs = 5000;

/// A secret of the build.
std::string branchKey() {
    return LaunchSettings::Text("deeplink_key");
}

struct CreateDeepLinkResp {
    std::string url;
};

void from_json(const Json& json, CreateDeepLinkResp& answer) {
    // A missing or non-text url is no error here; the url stays empty, and CreateDeepLink throws
    // on that.
    if (const auto url = json.find("url"); url != json.end() && url->is_string()) answer.url = *url;
}

bool IsHarmless(const std::string& error) {
    return error == "Not implemented on this platform" ||
           error.starts_with("Warning. Session initialization already happened.");
}

std::optional<std::string> Lookup(const LinkData& props, const std::string& key) {
    // With a duplicate key the first entry wins.
    const auto entry = std::ranges::find(props, key, &LinkData::value_type::first);
    return entry == props.end() ? std::nullopt : std::optional(entry->second);
}

void SortByPrefix(const std::string& key, const std::string& value, DeepLinkCallData& data) {
    // No prefix is the start of another, because "qdc" is followed by a different character in
    // each, so the order of this table does not matter. "qdcm_action" fails "qdc_", matches
    // "qdcm_" and is stored in meta_props as "action". Keys without a known prefix are kept whole
    // in other_custom_meta.
    const std::pair<std::string_view, DeepLinkCallData::Props&> kinds[] = {
        {BranchService::customPropPrefix, data.props},
        {BranchService::customMetaPropPrefix, data.meta_props},
        {BranchService::customConfigPrefix, data.config_props},
        {BranchService::customStatePrefix, data.state_props}};
    for (const auto& [prefix, props] : kinds) {
        if (!key.starts_with(prefix)) continue;
        props.emplace_back(key.substr(prefix.size()), value);
        return;
    }
    data.other_custom_meta.emplace_back(key, value);
}

void ApplyOverrides(const DeepLinkCallData& data) {
    if (!data.config_props.empty()) {
        VBase::RemoteConfigBase().StartOverridingConfigValuesFromStrings(data.config_props);
    }
    if (!data.state_props.empty()) {
        VBase::StateBase().SetStateValuesFromStrings(data.state_props);
    }
}

}  // namespace

void BranchService::Start() {
    DebugX::Log("BranchService is starting");
    // The callback holds a plain `this`, so the service must be alive whenever the client answers.
    DeepLinkSdk::Instance().InitSession(
        std::bind_front(&BranchService::CallbackWithBranchUniversalObject, this));
}

void BranchService::RegisterForDeepLink(const Object& owner,
                                        std::function<void(const DeepLinkCallData&)> handler) {
    registrations_.Subscribe(owner, std::move(handler));
}

void BranchService::UnregisterFromDeepLink(const Object& owner) {
    registrations_.Unsubscribe(owner);
}

void BranchService::CallbackWithBranchUniversalObject(const LinkObject& buo, const LinkProperties& linkProps,
                                                      const std::optional<std::string>& error) {
    // Failed answers count too: after an error, the next answer is number 2 and no longer
    // qualifies as the opener.
    ++deepLinksResults_;
    if (error) {
        if (!IsHarmless(*error)) DebugX::LogError("Branch init error: " + *error);
        return;
    }
    try {
        const DeepLinkCallData data = ReadAnswer(buo, linkProps);
        // An answer without a link is passed on only if nothing was reported before, so
        // subscribers can learn once that the app started without one.
        if (data.invocation_type == DeepLinkInvocationType::NoDeepLink && someResponseReported_) return;
        // Overrides come before the event and the subscribers, so that handlers already see the
        // changed config and state.
        ApplyOverrides(data);
        VantrelAnalytics::Info("deeplink.response", data);
        // Set before the handlers run, so a handler that throws does not make this response count
        // as unreported.
        someResponseReported_ = true;
        registrations_.Raise(data);
    } catch (const std::exception& failure) {
        // A std::exception from reading, overriding or a handler ends here as "ex.branch_callback"
        // and does not reach the client.
        VantrelAnalytics::Exception("branch_callback", failure);
    }
}

DeepLinkCallData BranchService::ReadAnswer(const LinkObject& buo, const LinkProperties& linkProps) const {
    using enum DeepLinkInvocationType;
    DeepLinkCallData data{.startup_url = VBase::NonDeferredDeepLinkUrl};
    // No control parameters means no link; the result then holds just the startup url, if there is
    // one.
    if (linkProps.controlParams.empty()) return data;

    if (data.startup_url) {
        // With a startup url, answer 1 is the opener and answer 2 or later a link during the run.
        // Without one, the link is deferred whatever the count.
        data.invocation_type = deepLinksResults_ == 1 ? NonDeferredOpener : NonDeferredDuringRun;
    } else {
        data.invocation_type = DeferredOpenenr;
    }
    data.url = Lookup(buo.customMetadata, DeepLinkSdk::kReferringLinkKey);
    data.buo = buo;
    data.blp = linkProps;
    for (const auto& [key, value] : buo.customMetadata) SortByPrefix(key, value, data);
    // Must follow the sorting loop, which fills meta_props with the prefix already removed.
    data.action = Lookup(data.meta_props, "action");
    return data;
}

// The parameters are taken by value because the coroutine still uses them after the wait, when the
// caller's own arguments may be gone.
Task<std::string> BranchService::CreateDeepLink(std::string action, std::string hostname,
                                                std::optional<std::string> alias, std::string linkTitle,
                                                Json args) {
    const std::string target = "https://" + hostname + "/" + alias.value_or("");
    Json linkData = {{"url", target}, {"$marketing_title", linkTitle}, {"qdcm_action", action}};
    if (!args.is_null()) {
        const Json members = TypeExtensions::ObjectPublicPropertiesToDict(args);
        // The prefix lets the receiving side sort these into props: a member "level" travels as
        // "qdc_level".
        for (const auto& [name, value] : members.items()) linkData[customPropPrefix + name] = value;
    }

    const Json request = {{"branch_key", branchKey()}, {"data", linkData}, {"alias", alias.value_or("")}};
    const auto answer = co_await HttpUtils::HttpReq<CreateDeepLinkResp>(
        LaunchSettings::Host("deeplink_host") + "/v1/url",
        {.method = "POST", .content = request, .timeoutMs = kCreateLinkTimeoutMs});
    if (answer.url.empty()) throw std::runtime_error("Failed to create deep link");

    // Reached only when a link came back. The "url" reported is the long target, not the short
    // link that is returned.
    VantrelAnalytics::Info("deeplink.created",
                           {{"action", action}, {"url", target}, {"alias", OrNull(alias)}});
    co_return answer.url;
}
