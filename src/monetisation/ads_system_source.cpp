/*
 * Decides which ad source the game uses and replaces it while the game runs. GetAdSource names the
 * source from the configuration and the country, CheckNewAdSource compares it with the current and
 * the pending one, and ChangeAdSystem builds the replacement beside the old source. The old one
 * goes on serving until ads() finds an interstitial ready in the new one, so callers have to go
 * through ads() for each use instead of keeping the pointer.
 */
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "config/remote_config_base.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads/fb_ads.h"
#include "monetisation/ads/is_ads.h"
#include "monetisation/ads/meta_ads.h"
#include "monetisation/ads_system.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/privacy/privacy_system.h"

namespace {

template <class Adapter>
std::shared_ptr<BaseAds> TheAdapter() {
    // One adapter is shared per type, so switching away and back gives the same object again.
    if (!Adapter::Instance) Adapter::Instance = std::make_shared<Adapter>(/*isTestMode=*/false);
    return Adapter::Instance;
}

}  // namespace

std::string AdsSystem::GetAdSource() {
    const ConfigBase& conf = RCBase::conf();
    const std::string country = InfraState::Instance().CountryCode.Value().value_or("");
    const std::string& allowed = country == "US" ? conf.ads_source_allowed_us : conf.ads_source_allowed_exus;
    if (country.empty() || allowed.empty()) return conf.ads_source;

    const std::vector<std::string> sources = StringExtensions::Split(allowed, "|");
    if (std::ranges::count(sources, conf.ads_source) > 0) return conf.ads_source;
    // With ads_source "F" and an allowed list of "I", the pick is "I"; it is written to the
    // configuration as well as returned.
    const std::string pick = *CollectionExtensions::Random(sources);
    VBase::RemoteConfigBase().ChangeExperimentValue("ads_source", pick);
    return pick;
}

std::shared_ptr<BaseAds> AdsSystem::InstantiateActualAdSystem(const std::string& sysName) {
    if (sysName == "F" || sysName == "FBAds") return TheAdapter<FBAds>();
    if (sysName == "I" || sysName == "ISAds") return TheAdapter<ISAds>();
    throw std::invalid_argument("Unknown AdSystem: " + sysName);
}

std::shared_ptr<IAds> AdsSystem::InstantiateMetaAdSystem(const std::string& sysName) const {
    // A MetaAds is built anew each time, while a plain adapter is shared and an unknown name
    // throws.
    if (const auto mode = MetaAds::ModeOf(sysName)) {
        return std::make_shared<MetaAds>(TestMode, sysName, *mode);
    }
    const std::shared_ptr<BaseAds> adapter = InstantiateActualAdSystem(sysName);
    adapter->RequireInterstitialPlacement(AdPlacement::Single);
    return adapter;
}

void AdsSystem::CheckNewAdSource(const std::string& source) {
    const std::string newSystem = GetAdSource();
    if (newSystem == currAdSource_ || newSystem == newAdSource_) return;
    DebugX::Log(fmt::format("Changing adsystem from {} to {} due to a change in {}", currAdSource_, newSystem,
                            source));
    try {
        ChangeAdSystem(newSystem);
    } catch (const std::exception& failure) {
        // The other listeners of the configuration and the country still have to hear of the change.
        VantrelAnalytics::Exception("AdsStstem.ChangeAdSystem", failure);
    }
}

void AdsSystem::ChangeAdSystem(const std::string& newSystem) {
    // An unknown name throws here, before either pending member changes.
    newAds_ = InstantiateMetaAdSystem(newSystem);
    newAdSource_ = newSystem;
    // The copied pointer keeps the source alive until the callback has run, even if newAds_ is
    // replaced or handed over first.
    PrivacySystem::DoOnceWhenAllowedToCollectPII([source = newAds_] { source->Init(); });
}

std::shared_ptr<IAds> AdsSystem::ads() {
    if (newAds_ && newAds_->IsInterstitialAdReadyDontUse()) {
        DebugX::Log(fmt::format("Changing adsystem COMPLETE! from {} to {}", currAdSource_, newAdSource_));
        currAds_ = std::exchange(newAds_, nullptr);
        currAdSource_ = std::exchange(newAdSource_, "");
    }
    return currAds_;
}
