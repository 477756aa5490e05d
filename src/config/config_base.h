/*
 * Keeps the shared configuration keys in one macro list and expands it wherever they are needed.
 * `CONFIG_BASE_KEYS` applies the macro it is given to every entry: `CONFIG_DECLARE_FIELD` makes
 * the struct's fields here, and `CONFIG_DESCRIBE_FIELD` makes the table in `ConfigBase::Type`. A
 * new key therefore needs just one entry, and its place in the list sets the field's place in the
 * struct. Rules name other keys as plain text, which this header does not check, so renaming a key
 * means searching the rules too. A `//` comment inside the list would swallow the entries after
 * it, because lines are joined first.
 */
#pragma once

#include <string>

// A forward declaration is enough here, because `ConfigBase` only returns a reference and a
// pointer to the type. Code that looks inside a field table has to include "config/config_type.h",
// as config_base.cpp does to build one, while code that just reads configuration fields does not
// depend on that header.
struct ConfigType;

/// The keys that every edition shares, as KEY(type, name, relevance rules...). The fields and the field table
/// both come from this list; the values are in assets/config.
#define CONFIG_BASE_KEYS(KEY)                                                                  \
    KEY(float, memory_stats_interval)                                                          \
    KEY(int, beacon_timeout_ms)                                                                \
    KEY(int, beacon_flush_interval_ms)                                                         \
    KEY(int, target_fps)                                                                       \
    KEY(float, idle_sec)                                                                       \
    KEY(std::string, control2)                                                                 \
    KEY(std::string, control3)                                                                 \
    KEY(std::string, control4)                                                                 \
    KEY(std::string, control5)                                                                 \
    KEY(bool, ads_enabled)                                                                     \
    KEY(bool, ads_auto_init)                                                                   \
    KEY(std::string, ads_appkey_conf_key)                                                      \
    KEY(std::string, ads_appkey_b_conf_val)                                                    \
    KEY(std::string, ads_appkey_c_conf_val)                                                    \
    KEY(std::string, ads_appkey_start_date_utc)                                                \
    KEY(std::string, ads_appkey_min_install_ver)                                               \
    KEY(std::string, ads_source, IfTrue("ads_enabled"))                                        \
    KEY(std::string, ads_source_allowed_us, IfTrue("ads_enabled"))                             \
    KEY(std::string, ads_source_allowed_exus, IfTrue("ads_enabled"))                           \
    KEY(int, ads_admob_fail_max_retries, IfEquals("ads_source", "AdMob"))                      \
    KEY(float, ads_admob_fail_sleep_sec, IfEquals("ads_source", "AdMob"))                      \
    KEY(float, ads_expected_response_sec, IfTrue("ads_enabled"))                               \
    KEY(bool, ads_show_video_ads, IfTrue("ads_enabled"))                                       \
    KEY(bool, ads_show_rewarded, IfTrue("ads_show_video_ads"))                                 \
    KEY(bool, ads_show_interstitial, IfTrue("ads_show_video_ads"))                             \
    KEY(bool, ads_show_video_on_app_open, IfTrue("ads_show_video_ads"))                        \
    KEY(bool, ads_show_video_on_app_resume, IfTrue("ads_show_video_ads"))                      \
    KEY(bool, ads_show_video_on_game_ready, IfTrue("ads_show_video_ads"))                      \
    KEY(float, ads_show_video_on_game_ready_max_delay, IfTrue("ads_show_video_on_game_ready")) \
    KEY(bool, ads_show_video_on_level_load, IfTrue("ads_show_video_ads"))                      \
    KEY(bool, ads_show_video_on_level_ready, IfTrue("ads_show_video_ads"))                     \
    KEY(bool, ads_show_video_on_level_start, IfTrue("ads_show_video_ads"))                     \
    KEY(bool, ads_show_video_on_level_lost, IfTrue("ads_show_video_ads"))                      \
    KEY(bool, ads_show_video_on_level_restart, IfTrue("ads_show_video_ads"))                   \
    KEY(bool, ads_show_video_on_level_next, IfTrue("ads_show_video_ads"))                      \
    KEY(float, ads_video_min_delay_sec, IfTrue("ads_show_video_ads"))                          \
    KEY(std::string, ads_video_min_cooldown_sec, IfTrue("ads_show_video_ads"))                 \
    KEY(std::string, ads_video_min_cooldown_sec_after_rewarded)                                \
    KEY(float, ads_video_min_cooldown_after_review, IfTrue("ads_show_video_ads"))              \
    KEY(int, ads_video_min_level_num, IfTrue("ads_show_video_ads"))                            \
    KEY(int, ads_video_min_level_wins, IfTrue("ads_show_video_ads"))                           \
    KEY(bool, ads_video_show_for_replayed_level, IfTrue("ads_show_video_ads"))                 \
    KEY(bool, ads_video_starts_with_sound, IfTrue("ads_show_video_ads"))                       \
    KEY(bool, ads_show_banner_ads, IfTrue("ads_enabled"))                                      \
    KEY(bool, ads_auto_init_banner_ads)                                                        \
    KEY(bool, ads_show_banner_on_game_ready, IfTrue("ads_show_banner_ads"))                    \
    KEY(std::string, ads_show_banner_during, IfTrue("ads_show_banner_ads"))                    \
    KEY(bool, ads_banners_meta_ads, IfTrue("ads_show_banner_ads"))                             \
    KEY(bool, iap_enabled)                                                                     \
    KEY(float, iap_wait_for_init, IfTrue("iap_enabled"))                                       \
    KEY(std::string, disabled_beacons)                                                         \
    KEY(std::string, level_map)                                                                \
    KEY(std::string, mab_scope, IfContains("level_map", "MAB_"))                               \
    KEY(std::string, mab_default_levels, IfContains("level_map", "MAB_"))                      \
    KEY(int, mab_lookahead, IfContains("level_map", "MAB_"))                                   \
    KEY(std::string, mab_goal, IfContains("level_map", "MAB_"))                                \
    KEY(int, touch_flush_interval_ms)                                                          \
    KEY(bool, disable_sound)                                                                   \
    KEY(int, gfx_quality)                                                                      \
    KEY(bool, rating_our_dialog)                                                               \
    KEY(std::string, rating_wins_ads3)                                                         \
    KEY(bool, rating_ask_first, IfContains("rating_wins_ads3", "_"))                           \
    KEY(std::string, rating_ask_text, IfTrue("rating_ask_first"))                              \
    KEY(std::string, rating_ask_buttons, IfTrue("rating_ask_first"))                           \
    KEY(bool, rating_heart)                                                                    \
    KEY(int, rating_quick)                                                                     \
    KEY(float, rating_gametime_minimum_mn)                                                     \
    KEY(float, rating_gametime_interval_mn)                                                    \
    KEY(int, rating_level_minimum)                                                             \
    KEY(int, rating_level_interval)                                                            \
    KEY(bool, audio_on_default)                                                                \
    KEY(bool, music_on_default)                                                                \
    KEY(float, music_volume)                                                                   \
    KEY(bool, haptic_on_default2)                                                              \
    KEY(int, no_ads_price2)                                                                    \
    KEY(bool, push_notifications2)                                                             \
    KEY(bool, audio_ui_click)                                                                  \
    KEY(std::string, ecpms, IfTrue("ads_enabled"))                                             \
    KEY(bool, rank_system)                                                                     \
    KEY(bool, vis_sparks)                                                                      \
    KEY(bool, vis_screen_shake)                                                                \
    KEY(bool, privacy_system)                                                                  \
    KEY(bool, privacy_notice_for_all, IfTrue("privacy_system"))                                \
    KEY(bool, config_mab)                                                                      \
    KEY(std::string, gameservices_init)                                                        \
    KEY(std::string, music_name, IfTrue("music_on_default"))

/// Turns an entry of a key list into a field.
#define CONFIG_DECLARE_FIELD(type, name, ...) type name{};

/// The typed configuration: one field per key, filled in place by `RemoteConfigBase`.
/// A null text reads as empty.
struct ConfigBase {
    // Becomes one member for each entry: `KEY(int, target_fps)` turns into `int target_fps{};`,
    // and `KEY(bool, iap_enabled)` into `bool iap_enabled{};`. The braces make numbers 0, bools
    // false and texts empty until values are filled in. Rules fall into the macro's unused
    // variadic part and vanish, so `IfTrue` and its kin need no declaration in this header. Each
    // expansion brings its own semicolon, which is why none follows the list. The preprocessor
    // splits arguments at commas outside parentheses, so a type such as `std::map<int, int>` would
    // need an alias before it could be used in an entry.
    CONFIG_BASE_KEYS(CONFIG_DECLARE_FIELD)

    /// The field table of the shared keys.
    static const ConfigType& Type();

    /// The edition's field table in editor mode; null outside it.
    static const ConfigType* GetSpecificConfigType();
};
