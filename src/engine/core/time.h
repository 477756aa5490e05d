#pragma once

#include <cstdint>

/// The engine's clocks, in seconds unless a name says otherwise.
namespace Time {

inline constexpr double kFrameSec = 1.0 / 60;
inline constexpr double kFixedStepSec = 1.0 / 120;

/// Scaled game time at the start of this frame.
float Now();
/// Scaled length of this frame, or of the step inside `FixedUpdate`.
float Delta();
/// Time at the start of this frame, whatever the scale.
float UnscaledNow();
float UnscaledDelta();
std::int64_t FrameCount();

/// How fast game time runs; 0 stops it.
float Scale();
void SetScale(float scale);

/// Monotonic time since the process started, which also moves within a frame. Any thread.
double Realtime();
/// Unix milliseconds; may jump either way. Any thread.
std::int64_t WallClockMs();
/// What local time is ahead of UTC. Any thread.
int UtcOffsetSec();

/// From now on every clock moves by frames alone, `kFrameSec` each.
void Simulate();
/// Moves the wall clock and nothing else.
void ShiftWallClock(double seconds);

/// For the frame loop: moves the frame clocks on.
void BeginFrame();
/// For the frame loop: enters the next fixed step that is due, or returns false and leaves the steps.
bool NextFixedStep();

}  // namespace Time
