/*
 * Queues input events as they arrive and turns them into one steady state per frame. The Send
 * functions just append to the queue; BeginFrame clears what belonged to the last frame, then
 * takes in events from the front until one has to wait. That one blocks everything behind it,
 * which keeps keys, text and pointer in the order they were sent. The getters read the resulting
 * state, which stays the same until the next BeginFrame, apart from the keyboard capture.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Input {
namespace {

constexpr float kLongestTapSec = 0.3f;
constexpr float kLongestTapGapSec = 0.3f;
/// In screen units.
constexpr float kTapSlop = 24;
// Wider than the slop of a single tap, since it is measured between the places where two separate
// presses were lifted.
constexpr float kRepeatedTapSlop = 60;

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    float notches;
};

struct PointerEvent {
    std::int64_t id;
    TouchPhase phase;
    Vec2 position;
};

std::deque<std::variant<KeyEvent, TextEvent, WheelEvent, PointerEvent>> pending;

std::bitset<kKeyCount> heldKeys;
std::bitset<kKeyCount> changedKeys;
bool keyboardCaptured = false;
std::string typedText;
float wheelDelta = 0;
Vec2 mousePosition{0, 0};
std::vector<Finger> fingers;
// The finger lifted last, whether or not it was a tap; a press that was none leaves a tapCount of
// 0 here.
Finger lastTap;
float lastTapTime = 0;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

Finger* FindFinger(std::int64_t id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

void Lift(Finger& finger) {
    finger.phase = TouchPhase::Ended;
    const float now = Time::UnscaledNow();
    // Compares just the start and the end, so a finger that strays and comes back in time still
    // taps.
    const bool isTap = now - finger.startTime <= kLongestTapSec &&
                       glm::distance(finger.position, finger.startPosition) <= kTapSlop;
    // The gap runs from the last lift to this press. After a first tap lifted at 1.0 s, a press
    // from 1.2 to 1.3 s and 50 units away has a gap of 0.1 s less than allowed and becomes tap 2.
    const bool repeats = finger.startTime - lastTapTime <= kLongestTapGapSec &&
                         glm::distance(finger.position, lastTap.position) <= kRepeatedTapSlop;
    if (isTap) finger.tapCount = repeats ? lastTap.tapCount + 1 : 1;
    // Stored for failed taps too: after a long press the count is 0, so a quick tap on the same
    // spot starts again at 1.
    lastTap = finger;
    lastTapTime = now;
}

// Each of these answers false for an event that has to wait for the next frame.

bool TakeIn(const KeyEvent& event) {
    const std::size_t bit = Bit(event.key);
    // Drops the repeated presses that a held key sends, before they could block the queue.
    if (heldKeys[bit] == event.down) return true;
    // With down and up queued together, the press shows in this frame and the release in the next.
    if (changedKeys[bit]) return false;
    heldKeys[bit] = event.down;
    changedKeys[bit] = true;
    return true;
}

bool TakeIn(const TextEvent& event) {
    typedText += event.text;
    return true;
}

bool TakeIn(const WheelEvent& event) {
    wheelDelta += event.notches;
    return true;
}

bool TakeIn(const PointerEvent& event) {
    Finger* finger = FindFinger(event.id);
    // A finger that began or ended in this frame is settled until the next one. A held finger may
    // take in several moves and then its end at once.
    if (finger && finger->phase != TouchPhase::Held) return false;
    if (event.id == Finger::kMouseId) mousePosition = event.position;

    if (finger) {
        // Adds new minus old position, so moves from 10 to 14 to 20 within a frame sum up to 10.
        finger->delta += event.position - std::exchange(finger->position, event.position);
        if (event.phase == TouchPhase::Ended) Lift(*finger);
    } else if (event.phase == TouchPhase::Began) {
        // Moves and lifts of an unlisted id end here without effect, except that the mouse has
        // already updated its position above. That is how the mouse moves with no button pressed.
        fingers.push_back({.id = event.id,
                           .position = event.position,
                           .startPosition = event.position,
                           .startTime = Time::UnscaledNow()});
    }
    return true;
}

void ForgetLastFrame() {
    changedKeys.reset();
    typedText.clear();
    wheelDelta = 0;
    std::erase_if(fingers, [](const Finger& finger) { return finger.phase == TouchPhase::Ended; });
    for (Finger& finger : fingers) {
        finger.phase = TouchPhase::Held;
        finger.delta = {0, 0};
    }
}

bool IsMouseIn(TouchPhase phase) {
    const Finger* mouse = FindFinger(Finger::kMouseId);
    return mouse && mouse->phase == phase;
}

}  // namespace

bool GetKey(Key key) {
    return !keyboardCaptured && GetRawKey(key);
}

bool GetKeyDown(Key key) {
    return changedKeys[Bit(key)] && GetKey(key);
}

bool GetKeyUp(Key key) {
    return !keyboardCaptured && changedKeys[Bit(key)] && !GetRawKey(key);
}

void SetKeyboardCaptured(bool captured) {
    keyboardCaptured = captured;
}

bool GetRawKey(Key key) {
    return heldKeys[Bit(key)];
}

const std::string& TypedText() {
    return typedText;
}

const std::vector<Finger>& Fingers() {
    return fingers;
}

std::vector<Finger> Touches() {
    std::vector<Finger> touches = fingers;
    std::erase_if(touches, [](const Finger& finger) { return finger.id == Finger::kMouseId; });
    return touches;
}

Event<const Finger&>& OnFingerTap() {
    static Event<const Finger&> event;
    return event;
}

Vec2 MousePosition() {
    return mousePosition;
}

bool GetMouseButton() {
    return IsMouseIn(TouchPhase::Began) || IsMouseIn(TouchPhase::Held);
}

bool GetMouseButtonDown() {
    return IsMouseIn(TouchPhase::Began);
}

bool GetMouseButtonUp() {
    return IsMouseIn(TouchPhase::Ended);
}

float WheelDelta() {
    return wheelDelta;
}

void SendKey(Key key, bool down) {
    pending.push_back(KeyEvent{key, down});
}

void SendText(std::string text) {
    pending.push_back(TextEvent{std::move(text)});
}

void SendMouseMove(Vec2 position) {
    SendTouch(Finger::kMouseId, TouchPhase::Held, position);
}

void SendMouseButton(bool down, Vec2 position) {
    SendTouch(Finger::kMouseId, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void SendWheel(float notches) {
    pending.push_back(WheelEvent{notches});
}

void SendTouch(std::int64_t id, TouchPhase phase, Vec2 position) {
    pending.push_back(PointerEvent{id, phase, position});
}

void BeginFrame() {
    // Must come first: TakeIn would otherwise find last frame's changes and make new events wait
    // for them.
    ForgetLastFrame();
    const auto takeIn = [](const auto& event) { return TakeIn(event); };
    while (!pending.empty() && std::visit(takeIn, pending.front())) pending.pop_front();
    // Taps are raised after the queue is taken in, so listeners see the finished frame. What they
    // send goes to the queue and leaves this list alone.
    for (const Finger& finger : fingers) {
        if (finger.tapCount > 0) Log::Guarded([&finger] { OnFingerTap().Raise(finger); });
    }
}

}  // namespace Input
