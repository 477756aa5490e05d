#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/storage/storage_utils.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "screens/meta/stars_system.h"

namespace {

constexpr char kRecordsFile[] = "level_data_list";
constexpr int kLevelsPerShieldReward = 3;

/// An unreadable file counts as missing, and is moved to where the next save cannot overwrite it.
std::vector<LevelData> ReadRecords() {
    try {
        return StorageUtils::LoadBinary<std::vector<LevelData>>(kRecordsFile)
            .value_or(std::vector<LevelData>{});
    } catch (const std::exception& error) {
        Log::Error(std::string("The level records are unreadable and are set aside: ") + error.what());
        StorageUtils::KeepAside(kRecordsFile, StorageUtils::kBinaryExtension);
        return {};
    }
}

}  // namespace

int Game::NumLevels() const {
    return LevelGenerator::Instance().NumLevels();
}

LevelData& Game::GetLevelDataForPrettyLevelNum(int prettyLevelNum) {
    LevelData*& record = levelDataDict_[prettyLevelNum];
    if (!record) record = &levelDataList_.emplace_back(LevelData{.PrettyLevelNum = prettyLevelNum});
    return *record;
}

void Game::SetCurrLevel(int prettyLevelNum) {
    curr_level_idx.SetValue(prettyLevelNum - 1);
}

void Game::SwitchToNextLevel() {
    if (curr_level_idx.Value() < NumLevels() - 1) curr_level_idx.SetValue(curr_level_idx.Value() + 1);
}

void Game::SwitchToPrevLevel() {
    if (curr_level_idx.Value() > 0) curr_level_idx.SetValue(curr_level_idx.Value() - 1);
}

bool Game::CurrentLevelRewardIsShield() const {
    return PrettyLevelNum() % kLevelsPerShieldReward == 0;
}

void Game::LoadLevelData() {
    for (const LevelData& record : ReadRecords()) {
        GetLevelDataForPrettyLevelNum(record.PrettyLevelNum) = record;
    }
    // Makes up for a save that failed, and for a won window that was never closed.
    Engine::OnQuit().Subscribe(*this, [this] {
        if (!StatePropertyBase::IsDeletingStateAndQuitting) Log::Guarded([this] { SaveLevelData(); });
    });
}

void Game::SaveLevelData() const {
    StorageUtils::SaveBinary(levelDataList_, kRecordsFile);
}

void Game::RecordWin() {
    LevelData& record = CurrentLevelData();
    record.StarsCollected =
        std::max(record.StarsCollected, StarsSystem::Instance().CurrStarsCollectedInLevel);
    record.DotsCollected = std::max(record.DotsCollected, dotsCollectedInLevel);
    record.MaxDotsInLevel = maxDotsInLevel;
    record.AllDotsCollected = AllDotsCollected();
    // Before the next level opens, so that no crash leaves a won level without its stars.
    Log::Guarded([this] { SaveLevelData(); });
    if (curr_level_idx.Value() >= max_unlocked_level_idx.Value()) {
        max_unlocked_level_idx.SetValue(curr_level_idx.Value() + 1);
    }
}
