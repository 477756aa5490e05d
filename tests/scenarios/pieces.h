#pragma once

#include <string>

/// A sheet of like levels: up leads over five dots and three stars to the goal, left into a deadly wall.
inline std::string TrivialLevels(int count) {
    std::string sheet;
    for (int level = 0; level < count; ++level) {
        sheet += "L\n,,,g\n,,,s\n,,,s\n,,,s\n,,,d\n,,,d\n,,,d\n,,,d\n,,,d\new,f,f,p\n";
    }
    return sheet;
}

/// Stretches of script that many scenarios share. Each ends when the screen takes input again.
namespace Piece {

/// From a launch, or from the clouds after a level, to the lobby at rest.
inline constexpr char kReachLobby[] = R"(
    until LobbyCanvas
    wait 5)";

/// From the lobby into the current level, past the tutorial.
inline constexpr char kStartLevel[] = R"(
    click PlayBtn
    until LevelStartCanvas
    wait 1
    click PlayBtn
    until MenuBtn
    wait 0.5)";

/// From the start of a trivial level to the won window.
inline constexpr char kWin[] = R"(
    swipe up
    until LevelWonCanvas
    wait 5)";

/// From the start of a trivial level to the offer of a revive.
inline constexpr char kDie[] = R"(
    swipe left
    until LevelReviveCanvas
    wait 1)";

/// From play to the question whether to leave the level.
inline constexpr char kAskToExit[] = R"(
    click MenuBtn
    wait 0.5
    click ExitBtn
    until ConfirmExitCanvas
    wait 0.5)";

/// From a click that asks for a video, through the whole of it or out of it early.
inline constexpr char kWatchVideo[] = R"(
    until AdCloseBtn
    click AdCloseBtn
    wait 1)";
inline constexpr char kSkipVideo[] = R"(
    until AdSkipBtn
    wait 0.5
    click AdSkipBtn
    wait 1)";

/// From a click that starts a purchase, through the test store.
inline constexpr char kConfirmPurchase[] = R"(
    until StoreBuyBtn
    wait 0.5
    click StoreBuyBtn
    wait 1)";
inline constexpr char kCancelPurchase[] = R"(
    until StoreCancelBtn
    wait 0.5
    click StoreCancelBtn
    wait 1)";

}  // namespace Piece
