/*
 * Finds the trigger by the state's numeric value, so the table must keep the order of `CharState`.
 */
#include "gameplay/player/char_state.h"

#include <array>
#include <stdexcept>

const char* TriggerOf(CharState state) {
    static constexpr std::array kTriggers{"start", "idle",  "moving", "landing", "eating", "happy",
                                          "score", "bored", "hit",    "dizzy",   "dying"};
    // A negative value wraps to a huge index, which the check below rejects too.
    const auto index = static_cast<std::size_t>(state);
    if (index >= kTriggers.size()) throw std::out_of_range("state");
    return kTriggers[index];
}
