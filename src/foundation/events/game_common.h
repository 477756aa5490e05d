#pragma once

/// Whether play is pending, active or over, for flows that share no other state.
struct GameCommon {
    static GameCommon Instance;

    bool GameplayActive = false;
    bool GameplayEnded = false;
    bool GameplayPending = false;

    void StartGameplay() { *this = {.GameplayActive = true}; }
    void StopGameplay() { *this = {.GameplayEnded = true}; }
    void ResetGameplay() { *this = {.GameplayPending = true}; }
};

inline GameCommon GameCommon::Instance;
