#pragma once

#include <optional>
#include <string>

#include "foundation/state/dict_state_property.h"
#include "foundation/state/state_base.h"
#include "foundation/state/state_property.h"

/// The persistent state of the infrastructure: install facts, counters, switches and ad marks.
class InfraState final : public StateBase {
public:
    /// Throws when there already is one.
    explicit InfraState(StateBase* parent = nullptr);
    ~InfraState() override;

    /// Throws before the start-up has built the state.
    static InfraState& Instance();
    static InfraState* TryInstance() { return instance_; }

    /// Two letters; null until a lookup has succeeded.
    StringStateProperty CountryCode{this, "country_code"};
    IntStateProperty RecordsSent{this, "records_sent", {}, {.legacyPrefName = "records_sent"}};
    IntStateProperty TransmitsSent{this, "transmits_sent", {}, {.legacyPrefName = "transmits_sent"}};
    /// The next free session number.
    IntStateProperty SessionsSeen{this, "sessions_seen", {}, {.legacyPrefName = "last_session_num"}};
    IntStateProperty RunsSeen{this, "runs_seen", {}, {.legacyPrefName = "runs_seen"}};
    LongStateProperty FirstRunUnixTimeMs{
        this, "first_run_unix_time_ms", {}, {.legacyPrefName = "first_run_unix_time_ms"}};
    /// The app version of the first run.
    StringStateProperty EarliestVersion{this, "earliest_version"};
    /// Level plays so far.
    IntStateProperty PlayNum{this, "play_num", {}, {.legacyPrefName = "play_num"}};
    LongStateProperty GameMs{this, "game_ms"};
    LongStateProperty GameScreenMs{this, "game_screen_ms"};

    StringStateProperty LevelMapMab{this, "level_map_mab"};
    /// The active level's number, counted across level sets.
    IntStateProperty ActiveLevelNumFlat{this, "last_active_level"};
    IntStateProperty ActiveLevelSetNum{this, "last_active_level_set_num"};
    /// The active level's number within its set, from 1.
    IntStateProperty ActiveLevelSetLevelNum{this, "last_active_level_set_level_num"};
    IntStateProperty MaxPlayedLevelNum{this, "max_played_level"};

    /// Developer mode.
    BoolStateProperty ForceDev{this, "force_dev"};
    BoolStateProperty UnlockAllLevels{this, "unlock_all_levels"};
    BoolStateProperty DisableAds{this, "disable_ads"};
    BoolStateProperty DisableSound{this, "disable_sound"};
    BoolStateProperty UserIsAdBlocker{this, "user_ad_blocker"};
    StringStateProperty AdsDisabledForNoConnectivity{this, "ads_disabled_no_connectivity",
                                                     [] { return "unknown"; }};
    /// Counts from 1; 0 leaves the choice to the configuration.
    IntStateProperty ForceQualityLevel{this, "force_quality_level"};

    DictStatePropertyOf<std::string, bool> PurchasedIAPs{this, "purchased_iaps"};
    /// Starts high, so that a fresh install has already won enough levels for an interstitial.
    IntStateProperty WinCountSinceLastAd{this, "win_count_since_last_ad", [] { return 999; }};
    /// Whether buying a non-consumable product first checks that it is not owned yet.
    BoolStateProperty IAP_CheckAlreadyPurchased{this, "iap_check_already_purchased", [] { return true; }};
    /// The ad mediation's demand-only mode.
    BoolStateProperty ISDemandOnly{this, "is_demand_only"};
    IntStateProperty WinLevelCount{this, "win_level_count"};
    IntStateProperty SkipLevelCount{this, "skip_level_count"};
    StringStateProperty FCMToken{this, "fcm_token"};

    BoolStateProperty AudioEnabled{
        this, "audio.enabled", AudioOnByDefault, {.legacyPrefName = "audio.enabled"}};
    BoolStateProperty MusicEnabled{this, "music.enabled", MusicOnByDefault};
    BoolStateProperty HapticEnabled{
        this, "haptic.enabled", HapticOnByDefault, {.legacyPrefName = "haptic.enabled"}};
    StringStateProperty MusicName{this, "music.name"};

    DictStatePropertyOf<std::string, std::optional<std::string>> AttributionData{this, "attribution_data"};
    /// A running count per external analytics event.
    DictStatePropertyOf<std::string, int> TrackedExternalEvents{this, "tracked_external_events"};
    /// The estimated ad revenue, and the part of it that has been reported.
    FloatStateProperty LtvForAdViewsInCents{this, "ltv_for_adviews_in_cents"};
    IntStateProperty LtvForAdViewsInCentsTracked{this, "ltv_for_adviews_in_cents_tracked"};
    StringStateProperty AdvertisingId{this, "advertising_id"};
    StringStateProperty InstallReferrer{this, "install_referrer"};

    /// The app-key experiment's settings, copied from the configuration once its start date has come.
    StringStateProperty AppkeyExpConfKey{this, "appkey_exp_conf_key"};
    StringStateProperty AppkeyExpBVal{this, "appkey_exp_b_val"};
    StringStateProperty AppkeyExpCVal{this, "appkey_exp_c_val"};
    StringStateProperty AppkeyMinInstallVer{this, "appkey_min_ver"};
    StringStateProperty AdjustAttribution{this, "adjust_attribution"};
    /// The configuration bandit's data in use.
    StringStateProperty UsedMabStr{this, "used_mab_str"};

    /// Whether the developer mini panel is shown.
    BoolStateProperty ShowHud{this, "show_hud", [] { return true; }};
    BoolStateProperty AdminHide{this, "admin.hide"};
    /// Whether a hand is drawn over the touches.
    BoolStateProperty ShowHand{this, "infra.show_hand"};
    /// Screen-recording mode, and whether it shows the screens.
    BoolStateProperty RecordMode{this, "infra.record_mode"};
    BoolStateProperty RecordMode_ShowScreens{this, "infra.record_mode.show_screens"};

private:
    static bool AudioOnByDefault();
    static bool MusicOnByDefault();
    static bool HapticOnByDefault();

    static inline InfraState* instance_ = nullptr;
};
