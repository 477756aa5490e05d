#pragma once

#include <string>
#include <utility>

#include "foundation/bootstrap/singleton.h"
#include "foundation/state/vantrel_prefs.h"

/// A system that the player can switch on and off.
class IOnOffSystem {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~IOnOffSystem() = default;
};

/// A persistent single-instance system with a stored switch. The switch hides the component's own flag.
template <class T>
class OnOffSystem : public SingletonDontDestroy<T>, public IOnOffSystem {
public:
    OnOffSystem(std::string prefsKey, bool defaultValue)
        : prefsKey_(std::move(prefsKey)), defaultValue_(defaultValue) {}

    bool Enabled() const override { return switchedOn_; }

    /// Stores the value and calls `EnabledChanged`, also when it is the same as before.
    void SetEnabled(bool enabled) override {
        switchedOn_ = enabled;
        VantrelPrefs::SetBool(prefsKey_, enabled);
        EnabledChanged();
    }

protected:
    void SingletonAwake() override { switchedOn_ = VantrelPrefs::GetBool(prefsKey_, defaultValue_); }
    virtual void EnabledChanged() {}

private:
    std::string prefsKey_;
    bool defaultValue_;
    bool switchedOn_ = false;
};
