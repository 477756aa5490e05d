#pragma once

#include <functional>

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"
#include "platform/sdk/region_sdk.h"

/// The player's answer to the privacy notice. The numbers are stored.
enum class ConsentState { Unknown = 0, Granted = 1, Revoked = 2 };

/// Decides once per install whether the device is in the EEA, keeps the player's consent, and from the two
/// opens the gate for personal data. The static part works before the component has woken.
class PrivacySystem final : public SingletonDontDestroy<PrivacySystem> {
public:
    /// The gate: open outside the EEA or with consent. Until the component wakes it is the last run's.
    static BoolStateProperty& AllowedToCollectPII();
    static EnumStateProperty<ConsentState>& ConsentStatus();
    static EnumStateProperty<RegionStatus>& InEEA();

    /// Runs the action now if the gate is open, else once when it opens.
    static void DoOnceWhenAllowedToCollectPII(std::function<void()> action);

    /// Starts the device's own region check, at most once a run and only while the region is unknown.
    static void RequestCheckIsInEEARegion();

    /// The region, once a running check has ended; `Unknown` when nothing could tell.
    Task<RegionStatus> WaitForEEA();

    /// Reports that the privacy notice is opening.
    void MarkPromptShow();
    /// Grants consent.
    void MarkUserAccepted();

protected:
    void SingletonAwake() override;
};
