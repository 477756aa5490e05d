/*
 * Sends the events of a level's life, each through InfoWithLevelData, which puts the facts of the
 * active level under the caller's own data and passes the result to Info. Level_Ready stores the
 * time from which the duration in all later events is counted, so it has to run when a level
 * becomes ready. Level_Won also informs the external analytics service.
 */
#include <fmt/format.h>

#include "config/level_map/level_map_manager.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "foundation/time/time_utils.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/external/external_analytics_service.h"

namespace VantrelAnalytics {
namespace {

/// Seconds since the app start.
std::optional<float> levelReadyTime;

// Gives nothing both before the level map manager exists and when the manager has no level data,
// so callers need a single check.
std::optional<Vantrel::Tessikit::LevelData> ActiveLevel() {
    return LevelMapManager::Instance ? LevelMapManager::Instance->GetLevelData() : std::nullopt;
}

// The keys stay the same without an active level: the level facts turn null, while play_num and
// duration are filled in regardless.
Json LevelEventContext() {
    const auto level = ActiveLevel();
    return {{"level_num", level ? Json(level->LevelNumFlat) : Json()},
            {"level_set_num", level ? Json(level->LevelSetNum) : Json()},
            {"level_set_level_num", level ? Json(level->LevelSetLevelNum) : Json()},
            {"level_name", level ? OrNull(level->LevelName) : Json()},
            {"max_levels", level ? Json(level->MaxLevels) : Json()},
            {"win_count", level ? Json(level->WinCount) : Json()},
            {"skip_count", level ? Json(level->SkipCount) : Json()},
            {"play_num", InfraState::Instance().PlayNum.Value()},
            {"duration", BagValue(GetLevelDuration())},
            {"meta", level ? level->Meta : Json()},
            {"all_levels", level ? OrNull(level->AllLevels) : Json()}};
}

}  // namespace

// The count runs on after a win or a loss until the next Level_Ready. Ready at 12.5 s and asked at
// 20.0 s gives 7.5.
std::optional<float> GetLevelDuration() {
    if (!levelReadyTime) return std::nullopt;
    return TimeUtils::RealtimeSinceStartup() - *levelReadyTime;
}

void InfoWithLevelData(const std::string& eventName, const Json& data, bool urgent) {
    // The data is merged second, so a caller's "duration" would replace the computed one. Data
    // that is neither an object nor null makes Merge throw.
    Info(eventName, Merge(LevelEventContext(), data), urgent);
}

void Level_Ready() {
    // Set before the event is built, so that "level.ready" carries a duration near zero and not
    // the time since the previous level.
    levelReadyTime = TimeUtils::RealtimeSinceStartup();
    InfoWithLevelData("level.ready");
}

void Level_Start() {
    InfoWithLevelData("level.start");
}

void Level_Won(int activeLevelNumFlat, const Json& stats) {
    InfoWithLevelData("level.won", stats);
    // The number passed in goes only to the external service; the event above takes its level from
    // the active level data.
    ExternalAnalyticsService::Instance().Event_LevelEnded(activeLevelNumFlat);
}

void Level_Lost(const Json& stats) {
    InfoWithLevelData("level.lost", stats);
}

void Level_Skipped() {
    InfoWithLevelData("level.skipped");
}

void Level_InTrouble(int score) {
    InfoWithLevelData("level.in_trouble", {{"score", score}});
}

void Level_RecoverFromTrouble() {
    InfoWithLevelData("level.recover_from_trouble");
}

void Level_Restart() {
    InfoWithLevelData("level.restart");
}

void Level_Next() {
    InfoWithLevelData("level.next");
}

void Level_Prev() {
    InfoWithLevelData("level.prev");
}

void Level_Quit() {
    InfoWithLevelData("level.quit");
}

void Level_Skip() {
    InfoWithLevelData("level.skip");
}

void Level_Load(int levelNum) {
    InfoWithLevelData("level.load", {{"loaded_level", levelNum}});
}

void Level_Solution(const std::string& solution, const std::string& state) {
    InfoWithLevelData("level.solution", {{"solution", solution}, {"state", state}});
}

void Level_Recording(const std::string& ser_data, const std::string& state) {
    InfoWithLevelData("level.recording", {{"ser_data", ser_data}, {"state", state}});
}

void Level_Rate(bool good) {
    InfoWithLevelData("level.rate", {{"good", good}});
}

void Level_Rate_Comment(bool good, const Json& comment) {
    InfoWithLevelData("level.rate_comment", {{"good", good}, {"comment", comment}});
}

Json DDNA_LevelData() {
    const auto level = ActiveLevel();
    // The empty braces make a null Json. For a level 7 without a name the result below has the
    // missionName "7 - ".
    if (!level) return {};
    return {{"missionName", fmt::format("{} - {}", level->LevelNumFlat, level->LevelName.value_or(""))},
            {"missionID", OrNull(level->LevelName)}};
}

}  // namespace VantrelAnalytics
