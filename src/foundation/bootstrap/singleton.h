#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "foundation/helpers/type_name.h"

/// The wake order of the components that the rest of the first scene relies on.
namespace ScriptExecutionOrder {
inline constexpr int kBootstrap = -9999;
inline constexpr int kServiceHost = -500;
inline constexpr int kLifecycleHub = -10;
}  // namespace ScriptExecutionOrder

/// A component that exists once: the first to wake is the instance, and a later one destroys its own object.
template <class T>
class SerializedSingleton : public Component {
public:
    /// The live instance, or null.
    static T* TryInstance() { return static_cast<T*>(instance_.Get()); }

    /// The live instance; throws when there is none.
    static T& Instance() {
        if (T* instance = TryInstance()) return *instance;
        throw std::logic_error("There is no instance of " + SimpleTypeName(typeid(T)));
    }

    void Awake() final {
        if (instance_) {
            SetEnabled(false);
            GetObject().Destroy();
            return;
        }
        instance_ = this;
        BecomeInstance();
    }

protected:
    /// Initialises the instance; never runs for a duplicate.
    virtual void SingletonAwake() {}

private:
    virtual void BecomeInstance() { SingletonAwake(); }

    static inline Ref<Component> instance_;
};

/// A single-instance component that tells others when it is ready. It ends with its scene.
template <class T>
class Singleton : public SerializedSingleton<T> {
public:
    /// Raised after each instance has initialised.
    static inline Event<> OnAwake;

    /// Runs the callback now if there is an instance, and after every later one has initialised.
    static void AfterAwake(const Object& owner, std::function<void()> callback) {
        if (Singleton::TryInstance()) callback();
        OnAwake.Subscribe(owner, std::move(callback));
    }

private:
    virtual bool SurvivesSceneLoads() const { return false; }

    void BecomeInstance() final {
        if (SurvivesSceneLoads()) this->GetObject().KeepAcrossScenes();
        this->SingletonAwake();
        OnAwake.Raise();
    }
};

/// A single-instance component that survives scene loads.
template <class T>
class SingletonDontDestroy : public Singleton<T> {
public:
    /// The live instance; throws when there is none.
    static T& instance() { return Singleton<T>::Instance(); }

private:
    bool SurvivesSceneLoads() const final { return true; }
};
