/*
 * Decides whether an ad may be shown and how long to wait between videos. AllowedToShowAdNow first
 * asks for the switches that last, then has RefusalOfTheMoment test connection, pauses and
 * interstitial limits, and passes a refusal's reason to Report_NoShow. Rewarded videos skip the
 * rules for unsolicited ads. The limits rest on state that CountVideo updates after each show, and
 * the cooldown also takes in the configuration and an override.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads/base_ads.h"
#include "monetisation/ads_system.h"
#include "monetisation/iap_system.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/vantrel_analytics.h"

using enum AdType;

namespace {

/// For a cooldown text of more than two parts.
constexpr float kFallbackCooldownSec = 10;
/// A longer cooldown is the configuration's way to pause banners as well.
constexpr float kPausingCooldownSec = 1000;

/// The log line of the configuration switch that forbids this type, or null.
const char* SwitchedOff(AdType type) {
    // The general switch comes before those for single types, so the log names the broadest cause.
    const ConfigBase& conf = RCBase::conf();
    if (!conf.ads_enabled) return "Not showing any ads as ads_enabled=false";
    if (IsVideo(type) && !conf.ads_show_video_ads) return "Not showing video ad as ads_show_video_ads=false";
    if (type == VideoRewarded && !conf.ads_show_rewarded) {
        return "Not showing rewarded video ad as they are disabled";
    }
    if (type == VideoInterstitial && !conf.ads_show_interstitial) {
        return "Not showing interstitial video ad as they are disabled";
    }
    if (type == Banner && !conf.ads_show_banner_ads) {
        return "Not showing video ad as ads_show_banner_ads=false";
    }
    return nullptr;
}

/// The ads that the player has not asked for.
bool IsUnsolicited(AdType type) {
    return type == Banner || type == VideoInterstitial;
}

// The exception passes through GetCooldown and IsTempDisabled to the caller; ShowVideo and
// ShowBanner catch it and treat the request as failed.
float ParseSeconds(const std::string& text) {
    if (const auto seconds = StringExtensions::ToFloat(text)) return *seconds;
    throw std::invalid_argument("The ad cooldown '" + text + "' is not a number");
}

}  // namespace

bool AdsSystem::AllowedToShowAdsForTheRestOfTheSession(AdType type, const std::string& sourceEvent,
                                                       bool dryRun) {
    if (const char* line = SwitchedOff(type)) {
        DebugX::Log(line);
        return false;
    }
    // From here on the rules concern only banners and interstitials, so a purchase or DisableAds
    // leaves rewarded videos available.
    if (!IsUnsolicited(type)) return true;

    if (const IAPSystem* purchases = IAPSystem::TryInstance();
        purchases && purchases->NoAdsMarkedAsPurchased()) {
        Report_NoShow(type, sourceEvent, "paid_no_ads", dryRun);
        return false;
    }
    if (InfraState::Instance().DisableAds.Value()) {
        DebugX::Log("Not showing any ads as DisableAds=true");
        return false;
    }
    if (InfraState::Instance().AdsDisabledForNoConnectivity.Value() == "disabled") {
        Report_NoShow(type, sourceEvent, "disabled_no_connectivity", dryRun);
        return false;
    }
    return true;
}

bool AdsSystem::AllowedToShowAdNow(AdType type, const std::string& sourceEvent, bool dryRun) {
    // Comes before the editor keys, so not even a forced yes is given without an ad source.
    if (!ads()) return false;
    // In the editor left Ctrl skips the whole policy and left Shift refuses everything; with both
    // held, Ctrl wins.
    if (Platform::IsEditor() && Input::GetKey(Key::LCtrl)) return true;
    if (Platform::IsEditor() && Input::GetKey(Key::LShift)) return false;
    if (!AllowedToShowAdsForTheRestOfTheSession(type, sourceEvent, dryRun)) return false;

    const char* reason = RefusalOfTheMoment(type, sourceEvent);
    if (reason) Report_NoShow(type, sourceEvent, reason, dryRun);
    return !reason;
}

// The first matching rule gives the reason, so the order decides what is reported when several
// apply. Callers must have made sure that ads() is not null, as the cooldown test reads it.
const char* AdsSystem::RefusalOfTheMoment(AdType type, const std::string& sourceEvent) {
    if (!Device::IsInternetReachable()) return "no_internet";
    if (IsUnsolicited(type) && IsTempDisabled()) return "temp_disabled";
    if (type != VideoInterstitial) return nullptr;

    const ConfigBase& conf = RCBase::conf();
    if (Time::Realtime() < conf.ads_video_min_delay_sec) return "min_delay";
    // Both times must come from the same clock. With a cooldown of 30 and a video that ended at
    // 100, a request at 120 is refused and one at 130 passes.
    if (BaseAds::GetTime() - ads()->LastVideoEndTime() < GetCooldown()) return "cooldown";

    const int level = InfraState::Instance().ActiveLevelNumFlat.Value();
    const int minLevel = conf.ads_video_min_level_num;
    // With a minimum of 5, Level_Next may show an ad on level 5, while every other occasion has to
    // wait for level 6.
    if (sourceEvent == LEVEL_NEXT ? level < minLevel : level <= minLevel) return "min_level";
    if (!conf.ads_video_show_for_replayed_level && levelsWithAdsShown_.contains(level)) return "level_shown";
    // CountVideo sets this count to zero, so the wins have to be earned again after each video,
    // rewarded ones included.
    if (InfraState::Instance().WinCountSinceLastAd.Value() < conf.ads_video_min_level_wins) return "min_wins";
    return nullptr;
}

void AdsSystem::Report_NoShow(AdType type, const std::string& sourceEvent, const std::string& reason,
                              bool dryRun) {
    if (dryRun) {
        DebugX::Log(fmt::format("{} no-show due to {}", ToString(type), reason));
    } else if (const auto source = ads()) {
        // The reason travels as an extra field of the source's own event data. Without a source
        // nothing is sent.
        VantrelAnalytics::Ads_NoShow(
            source->GetEventData(type, AdPlacement::Regular, sourceEvent, {{"reason", reason}}));
    }
}

// Each step can only lengthen the wait. With a base of 30, 60 after a rewarded video and an
// override of 45, the result is 60 after a rewarded video and 45 otherwise.
float AdsSystem::GetCooldown() const {
    const ConfigBase& conf = RCBase::conf();
    float cooldown = GetCooldownFrom(conf.ads_video_min_cooldown_sec);
    if (lastPlayedVideoType_ == VideoRewarded) {
        cooldown = std::max(cooldown, GetCooldownFrom(conf.ads_video_min_cooldown_sec_after_rewarded));
    }
    return std::max(cooldown, cooldownOverride_.value_or(cooldown));
}

float AdsSystem::GetCooldownFrom(const std::string& cd) {
    if (cd.find('_') == std::string::npos) return ParseSeconds(cd);
    const std::vector<std::string> parts = StringExtensions::Split(cd, "_");
    if (parts.size() != 2) return kFallbackCooldownSec;
    const auto level = static_cast<float>(InfraState::Instance().ActiveLevelNumFlat.Value());
    // For "60_30" this gives 60 on level 1, 50 on level 11 and 30 from level 31 on.
    return std::max(ParseSeconds(parts[0]) - level + 1, ParseSeconds(parts[1]));
}

void AdsSystem::SetCooldownOverride(float cooldown) {
    // A lower value never replaces a higher one: 40 followed by 20 stays 40. A negative value
    // counts as 0.
    cooldownOverride_ = std::max(cooldown, cooldownOverride_.value_or(0));
}

bool AdsSystem::IsTempDisabled() const {
    // A configured cooldown of 1001 therefore pauses banners too, while exactly 1000 only delays
    // interstitials.
    return Time::UnscaledNow() < interstitialAdsDisabledTime_ || GetCooldown() > kPausingCooldownSec;
}

// Each call replaces the pause before it, so a short one can cut a long one off. At time 100, a
// pause of 2.5 minutes lasts until 250.
void AdsSystem::TempDisableAds(float disable_minutes) {
    if (disable_minutes == 0) {
        // No clock value gets past this one, so the pause holds until a new session or another
        // call resets it.
        interstitialAdsDisabledTime_ = std::numeric_limits<float>::max();
    } else {
        interstitialAdsDisabledTime_ = disable_minutes < 0 ? 0 : Time::UnscaledNow() + disable_minutes * 60;
    }
}
