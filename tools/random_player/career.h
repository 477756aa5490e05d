#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/key.h"

/// One seed's installation, played over several launches. The seed also decides how far its player has come
/// already, how rich that player is, the theme, and whether the ad networks and the store work.
struct Career {
    int seed = 1;
    /// Of random play, over all launches.
    int frames = 0;
    bool isDeveloper = false;
    /// Developer keys that the player presses by chance, without being a developer.
    std::vector<Key> keys;
    /// Takes the saved data, the tally and the last launch's log.
    std::filesystem::path folder;

    /// Returns the first fault, with the end of its log.
    std::optional<std::string> Play() const;
    std::filesystem::path TallyFile() const { return folder / "tally.json"; }
};
