#pragma once

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/json.h"

enum class AdType;
struct IAPProductData;

/// The front through which everything reports analytics events. A property bag is a JSON object, or null.
namespace VantrelAnalytics {

/// Each queues one event of its level; an urgent one starts a flush. Any thread.
void Info(const std::string& eventName, Json data = {}, bool urgent = true);
void Warn(const std::string& eventName, Json data = {}, bool urgent = true);
/// Also goes out as a debug beacon while the event-logging client is not active yet.
void Error(const std::string& eventName, Json data = {}, bool urgent = true);

/// The error "ex.<suffix>" with the bag `{err}`.
void Exception(const std::string& eventNameSuffix, const std::exception_ptr& ex);
void Exception(const std::string& eventNameSuffix, const std::exception& ex);

/// An exception as a bag carries it: `{ClassName, Message}`.
Json Describe(const std::exception_ptr& ex);
Json Describe(const std::exception& ex);

/// An info event whose bag is the facts of the active level with `data` written over them.
void InfoWithLevelData(const std::string& eventName, const Json& data = {}, bool urgent = true);

/// `first` with the keys of `second` written over it or appended; always an object.
Json Merge(Json first, const Json& second);
/// Merges from the left; null when every bag is null.
Json MergeAll(std::initializer_list<Json> all);

/// Seconds since the last level became ready; nothing before the first.
std::optional<float> GetLevelDuration();

/// The facts about device, app and screen, or only `err` when they cannot be read.
Json GetRunProps();

// The app, its sessions and its screens.
void App_Open();
void App_FirstOpen();
/// Holds personal data: call it only behind the consent gate.
void DeviceData();
void App_Pause();
void App_Resume();
void App_LoseFocus();
void App_GainFocus();
void App_Close(const std::string& source);
void App_Uninstall();
void App_Keepalive();
void Session_Start();
void ScreenOpen(const std::string& name);
void ScreenClose(const std::string& name);
void ButtonPressed(const std::string& name);
void SettingSet(const std::string& name, const Json& defaultValue, const Json& setValue);
void RankUp(const std::string& newRankName, int newRankNumber);
/// Sends nothing.
void FeatureUnlocked(const std::string& featureName, const std::string& featureType);

// The game as a whole.
void Game_Ready();
void Game_Complete();
void Game_RewardedStart(const std::string& source);
void Game_RewardedResult(const std::string& source, bool rewardAchieved);

// Levels; each event carries the facts of the active level.
/// Also starts the level's duration.
void Level_Ready();
void Level_Start();
void Level_Won(int activeLevelNumFlat, const Json& stats = {});
void Level_Lost(const Json& stats = {});
void Level_Skipped();
void Level_InTrouble(int score);
void Level_RecoverFromTrouble();
void Level_Restart();
void Level_Next();
void Level_Prev();
void Level_Quit();
void Level_Skip();
void Level_Load(int levelNum);
void Level_Solution(const std::string& solution, const std::string& state);
void Level_Recording(const std::string& ser_data, const std::string& state);
void Level_Rate(bool good);
void Level_Rate_Comment(bool good, const Json& comment);
/// Sends nothing: the active level as `{missionName, missionID}`, or null when there is none.
Json DDNA_LevelData();

// Sign-in and leaderboards.
void GameServices_LoginRequest();
void GameServices_LoginSuccess();
void GameServices_LoginFailure();
void GameServices_LeaderboardOpen();
void GameServices_LeaderboardNotLoggedIn();

// Advertising.
void Ads_Ready(const Json& data);
/// Adds `virtualValueUSD`, what a view is worth in the player's country.
void Ads_RequestShow(AdType type, const Json& data);
void Ads_Start(AdType type, const Json& data);
void Ads_Finish(AdType type, const Json& data);
void Ads_ViewData(const Json& data);
void Ads_Error(const Json& data);
void Ads_Abort(const Json& data);
void Ads_NotReady(const Json& data);
void Ads_Overlapping(const Json& data);
void Ads_Click(AdType type, const Json& data);
void Ads_LeavingApp(const Json& data);
void Ads_PaidRevenue(const Json& data);
void Ads_UserEarnedReward(const Json& data);
void Ads_NoShow(const Json& data);
void Ads_BannerFullscreenShow(const Json& data);
void Ads_BannerFullscreenClose(const Json& data);
void Ads_ShowDelayed(const Json& data);
void Ads_NotReadyWithDelay(const Json& data);
void Ads_NotReadyDelayTooShort(const Json& data);

// Purchases.
void IAP_OfferShow(const std::string& source, const std::string& offerId, const std::string& productId);
void IAP_OfferStartBuy(const std::string& source, const std::string& offerId, const std::string& productId);
void IAP_OfferBuySuccess(const std::string& source, const std::string& offerId, const std::string& productId);
void IAP_OfferNoThanks(const std::string& source, const std::string& offerId, const std::string& productId);
void IAP_InitDone();
void IAP_InitFailed(const std::string& error);
void IAP_StoreOpen(const std::string& storeName);
void IAP_StoreClose(const std::string& storeName);
void IAP_ShowPrompt(const std::string& storeName, const std::string& promptName);
void IAP_BuyStart(const std::string& id, const std::string& name, const Json& data);
void IAP_BuySuccess(const IAPProductData& data);
void IAP_BuyUserCanceled(const Json& data);
void IAP_BuyFailed(const Json& data);
void IAP_RestoreRequested();
void IAP_RestoreSuccess();
void IAP_RestoreError();
void IAP_RestoreProcess(const Json& data);

}  // namespace VantrelAnalytics
