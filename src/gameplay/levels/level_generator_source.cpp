#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "config/easy_remote_file.h"
#include "config/level_map/level_map_manager.h"
#include "engine/core/log.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/launch_settings.h"

namespace {

constexpr std::string_view kRemotePrefix = "remote_";
/// The map lays out a button for every level, in one frame.
constexpr size_t kMaxLevels = 2000;

/// Empty while no spreadsheet host is set.
std::string SheetUrl(const std::string& sheet) {
    const std::string host = LaunchSettings::Host("spreadsheet_host");
    if (host.empty()) return "";
    return fmt::format("{}/spreadsheets/d/{}/gviz/tq?tqx=out:csv&sheet={}&headers=0", host,
                       Http::PercentEncode(LaunchSettings::Text("spreadsheet_id")),
                       Http::PercentEncode(sheet));
}

/// False for an error page, an empty sheet, a damaged file or a flood of headers.
bool HoldsLevels(const std::string& text) {
    const size_t levels = ParseLevelsCsv(text).regular.size();
    return levels > 0 && levels <= kMaxLevels;
}

/// The stored sheet, or the built-in one when that is missing or of no use.
std::optional<std::string> LocalSheet(EasyRemoteFile& file, const std::string& sheet) {
    try {
        std::optional<std::string> text = file.TryGetContentSync();
        if (!text || HoldsLevels(*text)) return text;
        Log::Warning("The sheet '" + sheet + "' from " + file.Source + " holds no levels");
    } catch (const std::system_error& error) {
        Log::Warning("The sheet '" + sheet + "' is unreadable: " + error.what());
    }
    return file.TryGetBuiltInContent();
}

}  // namespace

LevelGenerator::LevelGenerator() = default;
LevelGenerator::~LevelGenerator() = default;

void LevelGenerator::SingletonAwake() {
    Singleton::SingletonAwake();
    LevelMapManager::Instance = std::make_unique<LevelMapManager>();

    std::string sheet = V::Conf().levels_source;
    remoteLevels_ = sheet.starts_with(kRemotePrefix) || V::Conf().remote_levels;
    if (sheet.starts_with(kRemotePrefix)) sheet.erase(0, kRemotePrefix.size());
    using enum EasyRemoteFile::FetchType;
    remoteFile_ = std::make_unique<EasyRemoteFile>("levels_" + sheet + ".csv", SheetUrl(sheet),
                                                   remoteLevels_ ? PreFetch : Never);
    remoteFile_->OnRemoteContentFetched.Subscribe(
        *this, [this](ContentUpdatedEventArgs& args) { RemoteFileOnOnRemoteContentFetched(args); });
    remoteFile_->OnRemoteFetchFailed.Subscribe(*this, [this] { RemoteFileOnRemoteFetchFailed(); });

    const std::optional<std::string> text = LocalSheet(*remoteFile_, sheet);
    if (text && HoldsLevels(*text)) ReadData(*text);
    if (remoteLevels_ && AutoRemoteUpdateIntervalSec > 0) AutoFetchAndReadData().Forget();
}

bool LevelGenerator::ReadData(const std::string& text) {
    if (text == lastText_) return false;
    lastText_ = text;
    LevelsDocument document = ParseLevelsCsv(text);
    levelsRaw_ = std::move(document.regular);
    specialLevelsRaw_ = std::move(document.special);
    UpdateLevelMapManager();
    dataReady_.SetResult();
    firstFetchOutcome_.SetResult();
    return true;
}

Task<> LevelGenerator::WaitForLevelData() {
    if (lastText_) co_return;
    if (!remoteLevels_) throw LevelsMissingError("Levels are local-only and missing");
    constexpr char kRemoteOnly[] = "Level are remote only and no internet connection";
    // Without a host nothing is ever fetched, connection or not.
    if (remoteFile_->Url.empty()) throw LevelsMissingError(kRemoteOnly);
    // A failed fetch tells no more than a missing connection: the next one may still bring the sheet.
    if (!Device::IsInternetReachable() || firstFetchOutcome_.IsDone()) throw std::runtime_error(kRemoteOnly);
    co_await firstFetchOutcome_.GetTask();
    if (!lastText_) throw std::runtime_error(kRemoteOnly);
}

void LevelGenerator::RemoteFileOnOnRemoteContentFetched(ContentUpdatedEventArgs& args) {
    if (args.Content == lastText_) return;
    args.SaveToStorage = HoldsLevels(args.Content);
    if (!args.SaveToStorage) {
        Log::Warning("The fetched sheet holds no levels, or too many, and is ignored");
        return;
    }
    // The first text starts the game by itself, and there is nothing to rebuild.
    const bool replacesLevels = lastText_.has_value();
    ReadData(args.Content);
    if (replacesLevels) Game::Instance().LevelDataUpdated().Forget();
}

void LevelGenerator::RemoteFileOnRemoteFetchFailed() {
    if (!lastText_) firstFetchOutcome_.SetResult();
}

Task<> LevelGenerator::AutoFetchAndReadData() {
    for (;;) {
        co_await AsyncUtils::WaitForSeconds(AutoRemoteUpdateIntervalSec);
        co_await remoteFile_->TryFetch(false);
    }
}

void LevelGenerator::UpdateLevelMapManager() const {
    LevelMapManager& levelMap = *LevelMapManager::Instance;
    if (levelMap.LevelsAlreadySet()) return;

    ActualLevels set{.level_map_name = V::Conf().levels_source};
    for (int number = 1; number <= NumLevels(); ++number) {
        set.levels.push_back({.name = std::to_string(number)});
    }
    levelMap.SaveToDisk = false;
    levelMap.ApplyLevels({.level_map_name = V::Conf().levels_source, .sets = {std::move(set)}});

    // `Game` keeps this number at the current level once there are levels. Until then it may be one that a
    // longer sheet had, and the level map would record it as played.
    IntStateProperty& activeLevel = InfraState::Instance().ActiveLevelSetLevelNum;
    activeLevel.SetValue(std::clamp(activeLevel.Value(), 1, std::max(NumLevels(), 1)));
    levelMap.AwakeInit();
}
