/*
 * Turns gestures into input events and runs frames between them, so that the game sees each change
 * of state in a frame of its own. Clicks by name look the object up first and then go through the
 * same mouse events as a click at a point.
 */
#include "driver/actions.h"

#include <stdexcept>

#include <fmt/core.h>

#include "driver/simulation.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Actions {

void Press(const std::vector<Key>& keys, double holdSec) {
    for (const Key key : keys) Input::SendKey(key, true);
    // At least one frame passes between press and release; otherwise a hold of 0 would run no
    // frame with the keys down.
    Simulation::RunSeconds(std::max(holdSec, Time::kFrameSec));
    for (const Key key : keys) Input::SendKey(key, false);
    Simulation::RunFrames();
}

void Swipe(Cell direction) {
    constexpr int kFrames = 6;
    constexpr float kStep = 30;
    const auto touch = [&](TouchPhase phase, int steps) {
        // The path is centred on the screen: step 0 lies at 30 * (0 - 3) = -90 and step 6 at +90
        // along the direction.
        const float fromCentre = kStep * (static_cast<float>(steps) - kFrames / 2.0f);
        Input::SendTouch(0, phase, Screen::kRect.Centre() + Vec2(direction) * fromCentre);
        Simulation::RunFrames();
    };
    touch(TouchPhase::Began, 0);
    for (int step = 1; step <= kFrames; ++step) touch(TouchPhase::Held, step);
    touch(TouchPhase::Ended, kFrames);
}

void ClickAt(Vec2 point) {
    Input::SendMouseMove(point);
    for (const bool down : {true, false}) {
        Input::SendMouseButton(down, point);
        Simulation::RunFrames(2);
    }
}

void Click(std::string_view nameOrText) {
    const auto item = CanvasQuery::Find(nameOrText);
    if (!item) throw std::runtime_error(fmt::format("nothing named \"{}\" is visible", nameOrText));
    Log::Info(fmt::format("Clicking {} at {:.0f} {:.0f}", nameOrText, item->centre.x, item->centre.y));
    ClickAt(item->centre);
}

void Until(std::string_view nameOrText, double maxSeconds) {
    // The lookup is repeated after each frame and the position is not kept, so a later Click finds
    // where the object is by then.
    if (Simulation::RunUntil([&] { return CanvasQuery::Find(nameOrText).has_value(); }, maxSeconds)) return;
    throw std::runtime_error(fmt::format("\"{}\" was not visible within {} s", nameOrText, maxSeconds));
}

}  // namespace Actions
