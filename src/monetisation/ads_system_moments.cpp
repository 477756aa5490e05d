/*
 * Turns moments in the life of the app and its levels into ad requests, each behind its own
 * configuration switch. The handlers only name the occasion and leave the decision to the policy
 * behind ShowVideo. Most start the video and return at once; Level_Restart, Level_Next and
 * Game_Rewarded await it, so their callers can wait for it to end.
 */
#include "config/level_map/level_map_manager.h"
#include "config/rc_base.h"
#include "engine/input/input.h"
#include "foundation/storage/json_optional.h"
#include "monetisation/ads/i_ads.h"
#include "monetisation/ads_system.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/screens/base_ui_system.h"
#include "ui/widgets/native_alert_util.h"

void AdsSystem::App_Open() {
    if (RCBase::conf().ads_show_video_on_app_open) ShowVideoInterstitial("App_Open").Forget();
}

void AdsSystem::App_Resume() {
    // A resume while a video is playing belongs to that video and must not ask for another.
    if (!RCBase::conf().ads_show_video_on_app_resume || ads()->IsVideoPlaying() || Platform::IsEditor()) {
        return;
    }
    // Coming back from the store's sheet or the rating dialog is a resume too.
    if (const BaseUISystem* ui = BaseUISystem::TryInstance(); ui && ui->IsBusy()) return;
    ShowVideoInterstitial("App_Resume").Forget();
}

void AdsSystem::Game_Ready() {
    const ConfigBase& conf = RCBase::conf();
    if (conf.ads_show_video_on_game_ready) {
        // The one interstitial here with a maximum delay: an ad that is still loading may appear
        // within that time.
        ShowVideoInterstitial("Game_Ready", conf.ads_show_video_on_game_ready_max_delay).Forget();
    }
    if (conf.ads_show_banner_on_game_ready) ShowBanner("Game_Ready");
}

void AdsSystem::Level_Load(int) {
    if (!RCBase::conf().ads_show_video_on_level_load) return;
    // The level stats go first, so that the ad source has them when the request is made.
    UpdateExternalStats();
    ShowVideoInterstitial("Level_Load").Forget();
}

void AdsSystem::Level_Ready(bool show_ads) {
    // Done even when no video is wanted, since later requests on this level use the same stats.
    UpdateExternalStats();
    if (show_ads || RCBase::conf().ads_show_video_on_level_ready) {
        ShowVideoInterstitial("Level_Ready").Forget();
    }
}

void AdsSystem::Level_Start() {
    if (RCBase::conf().ads_show_video_on_level_start) ShowVideoInterstitial("Level_Start").Forget();
}

void AdsSystem::Level_Lost(const Json&) {
    if (RCBase::conf().ads_show_video_on_level_lost) ShowVideoInterstitial("Level_Lost").Forget();
}

Task<> AdsSystem::Level_Restart() {
    if (RCBase::conf().ads_show_video_on_level_restart) co_await ShowVideoInterstitial("Level_Restart");
}

Task<> AdsSystem::Level_Next(bool show_ads) {
    // The caller's wish or the switch is enough. The policy compares this event name to apply a
    // looser minimum level, so the shared constant must be used.
    if (show_ads || RCBase::conf().ads_show_video_on_level_next) co_await ShowVideoInterstitial(LEVEL_NEXT);
}

Task<bool> AdsSystem::Game_Rewarded(std::string source) {
    // Checked ahead of the request so that the player is told why there is no video; the policy
    // would refuse without a message.
    if (!Device::IsInternetReachable()) {
        co_await NativeAlertUtil::Alert("No Internet",
                                        "Please connect to the internet to view a rewarded video");
        co_return false;
    }
    const ShowResult result = co_await ShowVideoRewarded(source);
    // In the editor the result is ignored: the reward is granted unless left Shift is held.
    // Elsewhere any result but Finished earns nothing.
    co_return Platform::IsEditor() ? !Input::GetKey(Key::LShift) : result == ShowResult::Finished;
}

void AdsSystem::UpdateExternalStats() {
    // Without a level map or level data both keys are still sent, with null values, which replaces
    // the stats of an earlier level.
    const auto level = LevelMapManager::Instance ? LevelMapManager::Instance->GetLevelData() : std::nullopt;
    ads()->SetExternalStats({{"level_num", level ? Json(level->LevelNumFlat) : Json()},
                             {"level_name", level ? OrNull(level->LevelName) : Json()}});
}
