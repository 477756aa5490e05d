/*
 * Starts the attribution client and turns its answers into analytics events. Awake gathers the
 * settings, callbacks included, and hands them over in one Start call. When an answer arrives,
 * OnAttributionChange parses the text, has ExtractAttribData reduce it to an AttribData, and sends
 * that summary together with the raw members as one event. A stored preference carries over from
 * run to run whether the ad tracking limit has been passed on.
 */
#include "services/attribution/kochava_service.h"

#include <utility>

#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/storage/j_object_extensions.h"
#include "foundation/storage/json_optional.h"
#include "platform/json_text.h"
#include "platform/preferences.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

using JObjectExtensions::GetValueOrDefault;

/// Present once the limit on ad tracking has been handed to the client.
constexpr char kTrackingLimitSetKey[] = "vtr__latset";

// Anything but a string, a number included, yields nullopt, so the caller keeps its default or
// reports the member as unset.
std::optional<std::string> TextMember(const Json& object, const std::string& name) {
    const Json member = GetValueOrDefault(object, name);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

}  // namespace

void to_json(Json& json, const AttribData& data) {
    json = {{"organic", OrNull(data.organic)},   {"network", data.network},
            {"sub_network", data.sub_network},   {"attrib", data.attrib},
            {"campaign", OrNull(data.campaign)}, {"ad_set", OrNull(data.ad_set)},
            {"creative", OrNull(data.creative)}, {"ad_id", OrNull(data.ad_id)},
            {"click_id", OrNull(data.click_id)}};
}

KochavaService::KochavaService()
    : appGUID_iOS(AppInfo::attribution_app_guid_ios),
      appGUID_Android(AppInfo::attribution_app_guid_android) {}

void KochavaService::Awake() {
    // The constructor fills the Android id from AppInfo; the editor id steps in only when that one
    // is empty.
    AttributionSdk::Settings settings{.logLevel = logLevel,
                                      .appGuid = appGUID_Android.empty() ? appGUID_Editor : appGUID_Android,
                                      .retrieveAttribution = requestAttributionCallback,
                                      .intelligentConsentManagement = intelligentConsentManagement,
                                      .partnerName = kochavaPartnerName,
                                      .partnerApp = kochavaPartnerApp,
                                      .sleep = sleepOnStart};
    // Once the key is stored, the setting is left untouched, so a later change of
    // appAdLimitTracking has no effect on an install that has already run.
    if (!Preferences::HasKey(kTrackingLimitSetKey)) {
        settings.appLimitAdTracking = appAdLimitTracking;
        Preferences::SetInt(kTrackingLimitSetKey, 1);
    }
    // Callbacks have to be in the settings before Start, which takes the settings over by move.
    // Both are static and need no live service object.
    if (requestAttributionCallback) settings.onAttribution = OnAttributionChange;
    if (intelligentConsentManagement) settings.onConsentStatusChange = OnStatusChange;

    AttributionSdk::Instance().Start(std::move(settings));
    AttributionSdk::Instance().SetIdentityLink({{"QDHostname", AppInfo::hostname}});
    DebugX::Log("KochavaService initialized");
}

std::string KochavaService::GetAttribution() {
    const AttributionSdk& sdk = AttributionSdk::Instance();
    return sdk.IsInitialized() ? sdk.Attribution() : "";
}

void KochavaService::OnAttributionChange(const std::string& attribution) {
    Json members;
    AttribData summary;
    // A failed parse still produces an event: it carries the raw text and the error, with the
    // summary at its "UNKNOWN" defaults.
    try {
        const Json parsed = ParseJsonText(attribution);
        summary = ExtractAttribData(parsed);
        // Valid JSON that is no object, such as a bare number, adds no members and leaves the
        // summary at its defaults.
        if (parsed.is_object()) members = parsed;
    } catch (const std::exception& failure) {
        members = {{"jsonText", attribution}, {"parseError", failure.what()}};
    }
    VantrelAnalytics::Info("kochava.attribution",
                           VantrelAnalytics::Merge({{"attrib_data", summary}}, members));
}

void KochavaService::OnStatusChange() {
    VantrelAnalytics::Info("kochava.consent_status_change");
}

AttribData KochavaService::ExtractAttribData(const Json& data) {
    AttribData summary;
    if (!data.is_object()) return summary;
    try {
        const Json attribution = GetValueOrDefault(data, "attribution");
        // Both the boolean false and the text "false" mean organic; every other value, null
        // included, counts as not organic.
        summary.organic = attribution == false || attribution == "false";
        if (*summary.organic) {
            // The network and sub-network keep "UNKNOWN" for an organic install.
            summary.attrib = "organic";
        } else {
            // Each part falls back on its own: a network_key of "abc" without a text in
            // install_matched_by gives "abc:UNKNOWN".
            summary.network = TextMember(data, "network_key").value_or(summary.network);
            summary.sub_network = TextMember(data, "install_matched_by").value_or(summary.sub_network);
            summary.attrib = summary.network + ":" + summary.sub_network;
        }
        // The levels shift by one here: the client's campaign group is reported as the campaign,
        // and its campaign as the ad set.
        summary.campaign = TextMember(data, "campaign_group_name");
        summary.ad_set = TextMember(data, "campaign_name");
        summary.creative = TextMember(data, "creative");
        summary.ad_id = TextMember(data, "ad_id");
        summary.click_id = TextMember(GetValueOrDefault(data, "click"), "id");
    } catch (const std::exception& failure) {
        // The fields filled before the failure stay in the summary, which is still returned.
        VantrelAnalytics::Exception("ExtractAttribData", failure);
    }
    return summary;
}
