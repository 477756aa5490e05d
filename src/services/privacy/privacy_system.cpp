/*
 * Decides whether personal data may be collected and holds actions back until it may. The region
 * comes from the device's own check or from country codes, whichever tells first, and goes through
 * SetEEA; region and consent together set AllowedToCollectPII, and a change of that property runs
 * the waiting actions. SingletonAwake starts the check and connects these steps by subscription.
 * The state is static, so all callers share one gate, one queue and one region check.
 */
#include "services/privacy/privacy_system.h"

#include <fmt/format.h>

#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "config/geo_location_utils.h"
#include "config/rc_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/undoable_action.h"
#include "foundation/storage/json_optional.h"
#include "foundation/time/time_utils.h"
#include "platform/platform.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

/// A deque, whose front stays in place while the running action queues others.
std::deque<std::function<void()>> doOnceWhenAllowedList;
/// Set while the waiting actions run, so that an action that moves the gate cannot start them a second time.
bool runningAllowedActions = false;

/// The source that decided the region in this run.
std::optional<std::string> eeaValueSource;
std::optional<std::string> CountryCodeViaLocale;
std::optional<std::string> CountryCodeViaTelephony;

/// The device's own region check; its times are in seconds.
std::optional<CompletionSource<RegionStatus>> openCheck;
// Keeps the region check to one per run.
bool requestSent = false;
float checkStart = 0;
std::optional<float> checkDuraiton;

/// The consent flag of older versions.
BoolStateProperty& DeprecatedUserAccepted() {
    static BoolStateProperty property("privacy.accepted");
    return property;
}

BoolStateProperty& ReportSent() {
    static BoolStateProperty property("privacy.report_sent");
    return property;
}

// An unknown region is treated like one inside the EEA: without consent the result is false. The
// result is written both ways, so the gate can also close again.
void CheckIfAllowedToCollectPII() {
    const bool outside = PrivacySystem::InEEA().Value() == RegionStatus::NotInEEA;
    const bool consented = PrivacySystem::ConsentStatus().Value() == ConsentState::Granted;
    PrivacySystem::AllowedToCollectPII().SetValue(outside || consented);
}

void CheckAndDoAllowedActions() {
    if (runningAllowedActions) return;
    runningAllowedActions = true;
    const UndoableAction done([] { runningAllowedActions = false; });
    // The gate is read again before each action, so if one closes it the rest stay queued.
    while (PrivacySystem::AllowedToCollectPII().Value() && !doOnceWhenAllowedList.empty()) {
        // An action leaves the list only once it has run, so that whatever it throws costs none behind it.
        try {
            doOnceWhenAllowedList.front()();
        } catch (...) {
            VantrelAnalytics::Exception("privacy.do_allowed_action", std::current_exception());
        }
        doOnceWhenAllowedList.pop_front();
    }
}

void CheckCountryInstant() {
    // Once either code is known the device is not asked again; while both are empty each call
    // tries anew.
    if (CountryCodeViaLocale || CountryCodeViaTelephony) return;
    CountryCodeViaLocale = RegionSdk::Instance().CountryCodeViaLocale();
    if (const auto code = RegionSdk::Instance().CountryCodeViaTelephony()) {
        CountryCodeViaTelephony = StringExtensions::ToUpper(*code);
    }
}

void TryReport() {
    auto& lookedUp = GeoLocationUtils::AwsCountryCode();
    // Region and lookup can finish in either order, so this is tried after each and goes on only
    // when both are set and no report has been sent.
    if (ReportSent().Value() || !PrivacySystem::InEEA().ValueSet() || !lookedUp.ValueSet()) return;
    CheckCountryInstant();
    VantrelAnalytics::Info("privacy.geo", {{"eea", ToString(PrivacySystem::InEEA().Value())},
                                           {"source", OrNull(eeaValueSource)},
                                           {"eea_duration", BagValue(checkDuraiton)},
                                           {"cc_aws", OrNull(lookedUp.Value())},
                                           {"aws_duration", BagValue(GeoLocationUtils::ccCheckDuration)},
                                           {"cc_telephony", OrNull(CountryCodeViaTelephony)},
                                           {"cc_locale", OrNull(CountryCodeViaLocale)}});
    ReportSent().SetValue(true);
}

/// The first decision stands. `Unknown` is not stored, so it stands for this run only.
void SetEEA(RegionStatus state, const std::string& source) {
    auto& region = PrivacySystem::InEEA();
    if (!region.ValueSet()) {
        DebugX::Log(fmt::format("Privacy: EEA Set to '{}' by '{}'", ToString(state), source));
        eeaValueSource = source;
        region.SetValue(state);
    }
    // Waiters get the region that stands, which may differ from the state passed in. The check is
    // taken out first, so it is answered once and a later call finds none open.
    if (const auto check = std::exchange(openCheck, {})) check->SetResult(region.Value());
    TryReport();
}

RegionStatus RegionOf(const std::optional<std::string>& code) {
    // A failed lookup says nothing about where the player is.
    return !code || code == GeoLocationUtils::ErrorCode ? RegionStatus::Unknown : RegionOfCountry(*code);
}

// The order is the ranking, since SetEEA keeps the first decision: if the lookup says NotInEEA, a
// telephony code of DE no longer changes it.
void CheckCountryCode() {
    const RegionStatus byLookup = RegionOf(GeoLocationUtils::AwsCountryCode().Value());
    if (byLookup != RegionStatus::Unknown) SetEEA(byLookup, "AWSCountryCode");

    CheckCountryInstant();
    const RegionStatus byTelephony = RegionOf(CountryCodeViaTelephony);
    if (byTelephony != RegionStatus::Unknown) SetEEA(byTelephony, "CountryCodeViaTelephony");

    // Many in the EEA use a foreign locale, so a locale never rules it out.
    if (RegionOf(CountryCodeViaLocale) == RegionStatus::InEEA) {
        SetEEA(RegionStatus::InEEA, "CountryCodeViaLocale");
    }
}

void CountryCodeOnOnChangeNoParams() {
    DebugX::Log("Privacy: CountryCodeOnOnChangeNoParams called");
    CheckCountryCode();
    // Needed when no code decided anything: SetEEA was then not called, but a region known earlier
    // can now be reported along with the lookup.
    TryReport();
}

void CheckEEARegionCallback(RegionStatus result) {
    DebugX::Log("Privacy: CheckEEARegionCallback called");
    // Taken before SetEEA, whose TryReport reads it. An Unknown result is passed on too, as it
    // ends the wait in WaitForEEA.
    checkDuraiton = TimeUtils::RealtimeSinceStartup() - checkStart;
    const RegionSdk& sdk = RegionSdk::Instance();
    SetEEA(result, sdk.Name() + ":" + sdk.ValidationMethod().value_or("NA"));
}

/// A check that cannot tell gives up only after the country codes have had their turn.
Task<> FollowCountryLookup() {
    co_await GeoLocationUtils::WaitForCountryCode();
    CheckCountryCode();
    RegionSdk::Instance().CountryLookupEnded();
}

}  // namespace

BoolStateProperty& PrivacySystem::AllowedToCollectPII() {
    static BoolStateProperty property("privacy.pii_allowed");
    return property;
}

EnumStateProperty<ConsentState>& PrivacySystem::ConsentStatus() {
    static EnumStateProperty<ConsentState> property("privacy.consent");
    return property;
}

EnumStateProperty<RegionStatus>& PrivacySystem::InEEA() {
    static EnumStateProperty<RegionStatus> property("privacy.in_eea");
    return property;
}

void PrivacySystem::SingletonAwake() {
    // Carried over before the gate is worked out below, so consent given in an older version
    // counts at once.
    if (DeprecatedUserAccepted().Value()) ConsentStatus().SetValue(ConsentState::Granted);
    if (!InEEA().ValueSet()) RequestCheckIsInEEARegion();
    GeoLocationUtils::AwsCountryCode().OnChangeNoParams.Subscribe(*this, CountryCodeOnOnChangeNoParams);
    TryReport();

    // Run once by hand, because region and consent may have been set before the subscriptions that
    // follow.
    CheckIfAllowedToCollectPII();
    InEEA().OnChangeNoParams.Subscribe(*this, CheckIfAllowedToCollectPII);
    ConsentStatus().OnChangeNoParams.Subscribe(*this, CheckIfAllowedToCollectPII);
    // Has to follow the first CheckIfAllowedToCollectPII, which writes the same property from
    // region and consent.
    if (!RCBase::conf().privacy_system) AllowedToCollectPII().SetValue(true);

    // The gate may have opened before the subscription below, so actions queued up to now are run
    // here.
    CheckAndDoAllowedActions();
    AllowedToCollectPII().OnChangeNoParams.Subscribe(*this, CheckAndDoAllowedActions);
}

void PrivacySystem::DoOnceWhenAllowedToCollectPII(std::function<void()> action) {
    // With the gate open the action runs inside this call and its exception reaches the caller;
    // the exception of a queued one is reported instead.
    if (AllowedToCollectPII().Value()) {
        action();
    } else {
        doOnceWhenAllowedList.push_back(std::move(action));
    }
}

void PrivacySystem::RequestCheckIsInEEARegion() {
    DebugX::Log("Privacy: RequestCheckIsInEEARegion called");
    if (requestSent || InEEA().Value() != RegionStatus::Unknown) return;
    // The completion source and start time must be in place before the check starts, since its
    // callback uses both and in the editor runs at once.
    openCheck.emplace();
    requestSent = true;
    checkStart = TimeUtils::RealtimeSinceStartup();

    if (Platform::IsEditor()) {
        CheckEEARegionCallback(RegionStatus::Unknown);
    } else {
        RegionSdk::Instance().CheckRegion(CheckEEARegionCallback);
        FollowCountryLookup().Forget();
    }
}

Task<RegionStatus> PrivacySystem::WaitForEEA() {
    DebugX::Log("Privacy: WaitForEEA called");
    CheckCountryCode();
    // With no open check there is nothing to wait for: it was never requested or has already
    // ended, perhaps with Unknown.
    if (InEEA().Value() != RegionStatus::Unknown || !openCheck) co_return InEEA().Value();
    co_return co_await openCheck->GetTask();
}

void PrivacySystem::MarkPromptShow() {
    VantrelAnalytics::Info("privacy.show_prompt");
}

void PrivacySystem::MarkUserAccepted() {
    // This change reaches CheckIfAllowedToCollectPII by subscription, which opens the gate and so
    // starts the waiting actions.
    ConsentStatus().SetValue(ConsentState::Granted);
    VantrelAnalytics::Info("privacy.user_accept");
}
