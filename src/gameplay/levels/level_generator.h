#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"
#include "gameplay/levels/level_tiles_data.h"
#include "gameplay/levels/levels_csv.h"

class EasyRemoteFile;
struct ContentUpdatedEventArgs;

/// There are no levels, and none can come: the game cannot be played.
class LevelsMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns the levels CSV, keeps a remote one current, and builds its levels into tile maps.
class LevelGenerator : public Singleton<LevelGenerator> {
public:
    LevelGenerator();
    ~LevelGenerator() override;

    /// Seconds of game time between two fetches of a remote sheet; 0 fetches only once.
    float AutoRemoteUpdateIntervalSec = 5;
    /// The level built last.
    std::shared_ptr<LevelTilesData> currTiles;

    /// Replaces the levels; false when the text is the one last read.
    bool ReadData(const std::string& text);
    /// Finishes when there are levels; fails when none can be expected, with `LevelsMissingError` when none
    /// will ever come. A remote sheet that could not be fetched fails it too, while later fetches go on.
    Task<> WaitForLevelData();
    /// Finishes when there are levels, however long that takes.
    Task<> WhenDataReady() const { return dataReady_.GetTask(); }

    /// The regular levels; 0 before a text was read.
    int NumLevels() const { return static_cast<int>(levelsRaw_.size()); }
    /// Both build the level of that index, counted from 0, or throw `std::out_of_range`.
    std::shared_ptr<LevelTilesData> GetLevel(int levelIdx);
    std::shared_ptr<LevelTilesData> GetSpecialLevel(int levelIdx);
    /// Builds the level of that number, counted from 1, and hands it to the game.
    Task<> LoadLevel(int prettyLevelNum);
    /// A build that throws leaves the scene and the level in play as they were.
    std::shared_ptr<LevelTilesData> BuildLevel(const RawLevelData& raw);

protected:
    void SingletonAwake() override;

private:
    static void BuildTile(LevelTilesData& tiles, std::string_view code, Cell cell);
    void RemoteFileOnOnRemoteContentFetched(ContentUpdatedEventArgs& args);
    void RemoteFileOnRemoteFetchFailed();
    Task<> AutoFetchAndReadData();
    void UpdateLevelMapManager() const;

    std::unique_ptr<EasyRemoteFile> remoteFile_;
    std::vector<RawLevelData> levelsRaw_;
    std::vector<RawLevelData> specialLevelsRaw_;
    std::optional<std::string> lastText_;
    bool remoteLevels_ = false;
    CompletionSource<> dataReady_;
    /// Done on the first levels read or the first failed fetch before them, whichever comes first.
    CompletionSource<> firstFetchOutcome_;
};
