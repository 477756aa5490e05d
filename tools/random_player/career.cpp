/*
 * Plays one seed's career: draws the service faults, the saved preferences and the configuration,
 * writes them into the seed's folder, and then launches the game in one child process after
 * another until the tally has counted enough frames. The launches share no memory, so progress
 * passes between them through the data folder, the tally and the last-quit file. One Dice serves
 * the whole career, so a draw that is added, removed or moved changes what later draws give for
 * the same seed.
 */
#include "random_player/career.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "levels/solution.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "random_player/child_process.h"
#include "random_player/dice.h"
#include "random_player/sitting.h"
#include "random_player/tally.h"

namespace {

// Bounds for the drawn length of a launch. The frames that are left can still cut it below the
// shortest.
constexpr int kShortestSittingFrames = 100;
constexpr int kLongestSittingFrames = 8000;
/// A sitting finishes the deed that it has begun, and may so become the last.
constexpr int kLongestDeedFrames = 700;
constexpr std::size_t kLogTailBytes = 3000;

// One player in five starts with no preferences at all. For the others the level is stored
// counting from zero, so level 11 is written as 10 in both entries.
Json DrawPreferences(Dice& dice) {
    if (dice.Percent(20)) return Json::object();
    // The number of solutions stands for the last level's number. There must be at least three, or
    // the range drawn below would be upside down.
    const int lastLevel = static_cast<int>(LoadSolutions().size());
    // Winning level 11 leads to the offer to remove ads, and winning the last one leads nowhere.
    const int level = dice.Percent(20) ? dice.OneOf({11, lastLevel}) : dice.Between(3, lastLevel);
    // Braced lists are evaluated from left to right, so these draws keep a fixed order. A value
    // that is listed twice is twice as likely: half of these players have no coins.
    return {{"game.toturial_active", 0},
            {"game.game.curr_level_num", level - 1},
            {"game.game.max_unlocked_level_num", level - 1},
            {"game.coins", dice.OneOf({0, 0, 120, 3000})},
            {"game.levelup.total_score", dice.OneOf({0, 980})},
            {"game.regen.lives.value", dice.OneOf({1, 2, 5})}};
}

Json DrawConfig(Dice& dice) {
    // Starts from the game's own configuration; the updates below replace or add single entries
    // and leave the rest.
    Json config = Json::parse(Resources::LoadText("config.android").value());
    if (dice.Percent(50)) {
        const char* theme = dice.OneOf({"candy", "cloud", "abstract", "monster"});
        config.update({{"theme", theme}, {"background", theme}});
    }
    // Under the built-in waiting times, few launches would last until a video or the rating prompt.
    if (dice.Percent(70)) {
        config.update({{"ads_source", dice.OneOf({"I", "F", "RR_IF", "QD_IF"})},
                       {"ads_video_min_delay_sec", 0},
                       {"ads_video_min_cooldown_sec", "5"},
                       {"ads_video_min_cooldown_sec_after_rewarded", "5"},
                       {"ads_video_min_level_wins", 0},
                       {"ads_video_show_for_replayed_level", true},
                       {"rating_quick", dice.Between(0, 1)},
                       {"rating_gametime_minimum_mn", 0},
                       {"rating_level_minimum", 1}});
    }
    return config;
}

// Each service is drawn by itself. All four work in about 72 of 100 seeds (0.92 to the fourth
// power), and then the object is empty, which keeps the stricter rules in Play.
Json DrawBrokenServices(Dice& dice) {
    Json settings = Json::object();
    for (const char* service : {"mediation_fault", "ad_network_fault", "store_fault", "review_fault"}) {
        if (dice.Percent(8)) settings[service] = dice.OneOf({"no_fill", "show_error", "never_starts"});
    }
    return settings;
}

std::string TailOf(const std::filesystem::path& log) {
    // A log that cannot be read gives an empty tail, so the failure itself is still reported.
    const std::string text = Files::Read(log).value_or("");
    // A sanitizer's report is long, and its beginning says the most.
    const std::size_t report = std::min(text.find("==ERROR"), text.find("runtime error"));
    // npos is the largest value, so min finds the earlier marker, or npos if there is neither.
    // With a marker at 5000 the end is 6500 and the excerpt runs from 3500; without one, a text of
    // 10000 gives its last 3000 characters.
    const std::size_t end = report == std::string::npos ? text.size() : report + kLogTailBytes / 2;
    return text.substr(end - std::min(end, kLogTailBytes), kLogTailBytes);
}

}  // namespace

std::optional<std::string> Career::Play() const {
    Dice dice(seed);
    // Shared by all launches. The loop changes only the seed, the length, the ending, the time
    // away and, for a developer, the editor option.
    Sitting sitting{.options = {.dataDir = folder / "data",
                                .settingsFile = folder / "settings.json",
                                .resourcesDir = folder,
                                .editor = isDeveloper},
                    .keys = keys,
                    .tallyFile = TallyFile(),
                    .lastQuitFile = folder / "last_quit.json"};
    const Json brokenServices = DrawBrokenServices(dice);
    if (!brokenServices.empty()) sitting.rules = Referee::Rules::BrokenServices;
    // Comes last, so a developer's career keeps its own rules even if services are broken as well.
    if (isDeveloper) sitting.rules = Referee::Rules::Developer;

    std::filesystem::create_directories(sitting.options.dataDir);
    Files::WriteAtomically(sitting.options.settingsFile, brokenServices.dump());
    Files::WriteAtomically(sitting.options.dataDir / "prefs.json", DrawPreferences(dice).dump());
    Files::WriteAtomically(folder / "config.android.json", DrawConfig(dice).dump());

    const std::filesystem::path log = folder / "log";
    for (int launch = 1, framesLeft = frames; framesLeft > 0; ++launch) {
        sitting.seed = dice.NewSeed();
        sitting.frames = std::min(framesLeft, dice.Between(kShortestSittingFrames, kLongestSittingFrames));
        // With 5000 frames left and 4500 drawn, 500 remain, which a single deed could use up. This
        // launch may then be the last, so it has to end in a level.
        sitting.endsInALevel = framesLeft - sitting.frames < kLongestDeedFrames || dice.Percent(50);
        // The panel opens in the editor, and leaves a button behind that opens it on a player's device too.
        if (isDeveloper && launch > 1) sitting.options.editor = dice.Percent(50);
        // The child plays on a copy of the sitting, so nothing it changes in memory comes back.
        // The log is opened anew by each launch and holds only the latest.
        if (const auto failure = RunInChild([&] { sitting.Play(); }, log)) {
            return fmt::format("launch {}, {}:\n...{}", launch, *failure, TailOf(log));
        }
        // The panel has buttons that quit early.
        framesLeft = frames - static_cast<int>(Tally::Load(TallyFile()).Count("totals", "frames"));
        // Takes effect at the next launch, as seconds between quitting and returning. Two in five
        // are ten minutes, and one turns the clock back by an hour.
        sitting.awaySec = dice.OneOf({-3600, 1, 600, 600, 86400});
    }
    return std::nullopt;
}
