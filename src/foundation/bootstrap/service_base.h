#pragma once

#include "engine/core/object.h"

/// An infrastructure service: a plain object whose hooks `TessikitInfraServiceManager` calls.
class ServiceBase : public Object {
public:
    /// The creation hook.
    virtual void Awake() {}
    /// After the creation hooks of all services in the same list.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*pauseStatus*/) {}
    virtual void OnQuit() {}
};

/// Gives the service `T` its instance, which is created on first use and lives for the whole run.
template <class T>
class ServiceBaseOf : public ServiceBase {
public:
    static T& Instance() {
        static T service;
        return service;
    }
};
