#pragma once

#include <string>
#include <utility>

#include "config/remote_config_base.h"

/// The configuration engine for the configuration class `T`.
template <class T>
class RemoteConfig : public RemoteConfigBase {
public:
    explicit RemoteConfig(std::string configUri) : RemoteConfigBase(T::Type(), std::move(configUri)) {
        OnConfigBaseLoaded.Subscribe(
            *this, [this](ConfigBase* config) { OnConfigLoaded.Raise(static_cast<T*>(config)); });
    }

    /// The live object, or null when no configuration could be built.
    T* GetConfig() const { return static_cast<T*>(GetConfigBase()); }

    /// Finishes when the remote phase has ended.
    Task<T*> WaitForConfig() const { co_return static_cast<T*>(co_await WaitForConfigBase()); }

    /// As `OnConfigBaseLoaded`; never raised with remote loading off.
    Event<T*> OnConfigLoaded;
};
