#pragma once

#include <functional>

/// Runs the headless game. Its clock stands still while a request or a worker job is in flight.
namespace Simulation {

/// Stops early when the game quits.
void RunFrames(int count = 1);
void RunSeconds(double seconds);

/// Runs frames until the condition holds; false when it still does not after that many seconds.
bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

}  // namespace Simulation
