/*
 * Maps a singleton's start-up and a level's events to hooks that do nothing until a subclass
 * overrides them.
 */
#pragma once

#include "engine/async/task.h"
#include "foundation/bootstrap/singleton.h"
#include "services/lifecycle/game_central.h"

/// A base for a system that follows the course of a level.
template <class T>
class GameSystem : public Singleton<T> {
public:
    Task<> Base_PlayerWon() {
        Virtual_PlayerWon();
        co_return;
    }
    Task<> Base_PlayerLost() { co_return; }
    Task<> Base_AfterLoadNextLevel() { co_return; }
    Task<> Base_BeforeLoadNextLevel() { co_return; }
    void Base_LevelReadyToPlay() { GameCentral::instance().Level_Ready(false); }

    // StartInit is not awaited, so others may run before it finishes. A subclass that overrides
    // Start itself must call this one to keep the hook.
    void Start() override { StartInit().Forget(); }

protected:
    void SingletonAwake() override { AwakeInit(); }
    virtual void AwakeInit() {}
    virtual Task<> StartInit() { co_return; }
    virtual void Virtual_PlayerWon() {}
};
