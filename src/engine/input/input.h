#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

enum class TouchPhase { Began, Held, Ended };

/// A finger on the screen, listed from the frame it comes down to the frame it lifts. In screen units.
struct Finger {
    /// Stands for the mouse's primary button.
    static constexpr std::int64_t kMouseId = -1;

    std::int64_t id = kMouseId;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 startPosition{0, 0};
    /// The movement in this frame.
    Vec2 delta{0, 0};
    /// Unscaled seconds.
    float startTime = 0;
    /// In the frame a tap ends, how many came in quick succession on that spot; else 0.
    int tapCount = 0;
};

/// The keyboard, the mouse and the touch screen as they are in this frame. A key or finger changes at most
/// once a frame and later events wait their turn, so the briefest press is seen.
namespace Input {

/// Turns screen units into the density-independent pixels that gestures are measured in. It is large so that
/// a flick of the mouse counts as a swipe.
inline constexpr float kScalingFactor = 4;

/// Held now.
bool GetKey(Key key);
/// Went down, or up, in this frame.
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// While a text field has the keyboard, the three above see no key.
void SetKeyboardCaptured(bool captured);
/// Held now, captured or not.
bool GetRawKey(Key key);
/// The UTF-8 text typed in this frame.
const std::string& TypedText();

/// Real touches and the pressed mouse, oldest first.
const std::vector<Finger>& Fingers();
/// Real touches alone.
std::vector<Finger> Touches();
Event<const Finger&>& OnFingerTap();

/// In screen units; beyond the screen when the pointer is on the bars or dragged out of the window.
Vec2 MousePosition();
/// The primary button: held now, went down in this frame, went up in this frame.
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
/// Notches turned in this frame; positive is away from the player.
float WheelDelta();

/// Events for the coming frames, from the window or from whatever stands in for a player.
void SendKey(Key key, bool down);
void SendText(std::string text);
void SendMouseMove(Vec2 position);
void SendMouseButton(bool down, Vec2 position);
void SendWheel(float notches);
/// `Held` moves a finger that is down.
void SendTouch(std::int64_t id, TouchPhase phase, Vec2 position);

/// For the frame loop: takes in the events that are due and raises the taps.
void BeginFrame();

}  // namespace Input
