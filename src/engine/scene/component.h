#pragma once

#include <cstdint>

#include "engine/core/object.h"

class GameObject;

/// One behaviour or look of a scene object. An exception in a hook is logged and ends only that hook.
class Component : public Object {
public:
    /// The object that carries it; not yet known in the constructor.
    GameObject& GetObject() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live_; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Components that wake together do so in rising order of this number.
    virtual int WakeOrder() const { return 0; }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after every wake of the scene.
    virtual void Start() {}
    /// Every `Time::kFixedStepSec` of scaled time.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the updates, delays and tweens of the frame.
    virtual void LateUpdate() {}
    /// Where immediate-mode widgets are drawn.
    virtual void OnGui() {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The window was minimised or restored.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken; references to it still hold.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    enum FrameHook : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kGui, kFrameHookCount };

    /// The frame hooks that `T` overrides, a bit each, so that the others cost nothing.
    template <class T>
    static constexpr unsigned FrameHooksOf() {
        using Inherited = void (Component::*)();
        return !requires { Inherited{&T::FixedUpdate}; } << kFixedUpdate |
               !requires { Inherited{&T::Update}; } << kUpdate |
               !requires { Inherited{&T::LateUpdate}; } << kLateUpdate |
               !requires { Inherited{&T::OnGui}; } << kGui;
    }

    /// Runs the wake, enable or disable hook that the current flags call for.
    void Reconcile();
    void RunDestroyHooks();

    GameObject* object_ = nullptr;
    unsigned frameHooks_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};
