/*
 * Declares the game's settings from one key list that is expanded twice: here into the fields of
 * `Config`, and in the definition of `Type()` into their descriptions. A key added to the list
 * thus becomes a field and a table entry together, so the two can't drift apart.
 */
#pragma once

#include <string>

#include "config/config_base.h"

/// The game's own keys, in the form of `CONFIG_BASE_KEYS`.
#define CONFIG_GAME_KEYS(KEY)                    \
    KEY(int, chest_free_interval_sec)            \
    KEY(int, chests_max_value)                   \
    KEY(float, chests_regen_hours)               \
    KEY(bool, chests_offline_regen)              \
    KEY(int, chests_initial)                     \
    KEY(int, lives_max_value)                    \
    KEY(float, lives_regen_hours)                \
    KEY(bool, lives_offline_regen)               \
    KEY(int, lives_initial)                      \
    KEY(float, free_shield_reminder_regen_hours) \
    KEY(std::string, levels_source)              \
    KEY(bool, auto_build_internal_walls)         \
    KEY(bool, show_floor)                        \
    KEY(std::string, dots_mode)                  \
    KEY(std::string, theme)                      \
    KEY(std::string, theme2)                     \
    KEY(bool, tutorial)                          \
    KEY(float, economy_mult)                     \
    KEY(int, economy_modulo)                     \
    KEY(int, remove_ads_notice_level_num)        \
    KEY(bool, remote_levels)                     \
    KEY(bool, ui_enabled)                        \
    KEY(std::string, background)

/// The game's configuration, reached through `V::Conf()`.
struct Config : ConfigBase {
    // The preprocessor splits macro arguments at commas, so a key's type can't contain a bare one:
    // `std::map<int, int>` would need an alias first.
    CONFIG_GAME_KEYS(CONFIG_DECLARE_FIELD)

    /// The field table: the game's keys, then the shared ones.
    static const ConfigType& Type();
};
