/*
 * Parses a line-based script into commands and runs them. Each line is split into words, and the
 * first word selects a function that reads its arguments at once and returns a closure for later.
 * Checking a script is therefore the same parse with the closures thrown away. Parsing problems
 * start as std::invalid_argument and gain their line number in one place; failures while running
 * are wrapped separately, so the two kinds stay apart.
 */
#include "driver/script.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "driver/actions.h"
#include "driver/simulation.h"
#include "driver/snapshot.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "platform/number_text.h"

namespace {

using Command = std::function<void(std::ostream& output)>;

/// The words of one line, taken from the front.
class Words {
public:
    // Splits at blanks and stops at a # outside quotes. For example, click "Play now" # go gives
    // the two words click and Play now. A quote counts only at the start of a word, and an empty
    // pair of quotes gives an empty word.
    explicit Words(const std::string& line) {
        constexpr const char* kBlanks = " \t\r";
        for (auto at = line.find_first_not_of(kBlanks); at != std::string::npos && line[at] != '#';
             at = line.find_first_not_of(kBlanks, at)) {
            const bool quoted = line[at] == '"';
            const auto begin = quoted ? at + 1 : at;
            const auto end = line.find_first_of(quoted ? "\"" : " \t\r#", begin);
            if (quoted && end == std::string::npos) throw std::invalid_argument("a closing quote is missing");
            // An unquoted word at the end of the line has end == npos; substr then takes the rest,
            // and the next search finds nothing and ends the loop.
            words_.push_back(line.substr(begin, end - begin));
            at = quoted ? end + 1 : end;
        }
    }

    bool AtEnd() const { return next_ == words_.size(); }

    // The expected text is used only in the error message; a caller that has checked AtEnd may
    // pass anything.
    std::string Take(std::string_view expected) {
        if (AtEnd()) throw std::invalid_argument(fmt::format("{} is missing", expected));
        return words_[next_++];
    }

    double TakeNumber() {
        // Thirty years: enough for any clock jump, and safe to count in milliseconds.
        constexpr double kLimit = 1e9;
        const std::string word = Take("a number of seconds");
        const auto number = NumberText::ParseDouble(word);
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // rejected as well.
        if (!number || !(std::abs(*number) <= kLimit)) Reject(word, "a number of seconds");
        return *number;
    }

    double TakeDuration(std::optional<double> fallback = {}) {
        // Tighter than the limit for clock jumps, because a duration becomes a frame count in an
        // int: at 60 frames a second 1e7 s gives 6e8 frames, which fits, while 1e9 s would not.
        constexpr double kLongest = 1e7;
        // The fallback applies only when no word is left; a word that is there has to be a valid
        // number.
        const double seconds = fallback && AtEnd() ? *fallback : TakeNumber();
        // Quotes the word just taken. The fallback values passed in this file, 0 and 10, are in
        // range and never get here.
        if (seconds < 0 || seconds > kLongest) Reject(words_[next_ - 1], "a length of time");
        return seconds;
    }

    template <class T>
    T TakeOneOf(const std::map<std::string, T>& choices, std::string_view expected) {
        const std::string word = Take(expected);
        if (!choices.contains(word)) Reject(word, expected);
        return choices.at(word);
    }

    std::vector<Key> TakeKeys() {
        std::vector<Key> keys;
        // The added + keeps an empty last name: "a+" becomes "a++" and is read as "a" and "".
        // Without it getline would drop the empty piece and the slip would pass unnoticed.
        std::istringstream names(Take("a key") + '+');
        for (std::string name; std::getline(names, name, '+');) {
            const auto key = ParseKey(name);
            if (!key) Reject(name, "a key");
            keys.push_back(*key);
        }
        return keys;
    }

    // Marked noreturn so that functions which end in it need no return value afterwards.
    [[noreturn]] static void Reject(std::string_view word, std::string_view expected) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, expected));
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// Arguments are captured by value, since the command outlives the Words it was read from. Words
// left over are not looked at here; ParseLine rejects them.
Command ParseCommand(Words& words) {
    const std::string verb = words.Take("a command");
    if (verb == "wait") return [seconds = words.TakeDuration()](auto&) { Simulation::RunSeconds(seconds); };
    if (verb == "key") {
        // Taken in a statement of its own, so that the keys are read before the optional duration
        // that follows them.
        const std::vector<Key> keys = words.TakeKeys();
        return [keys, seconds = words.TakeDuration(0)](auto&) { Actions::Press(keys, seconds); };
    }
    if (verb == "swipe") {
        const Cell direction = words.TakeOneOf<Cell>({{"left", Direction::kLeft},
                                                      {"right", Direction::kRight},
                                                      {"up", Direction::kUp},
                                                      {"down", Direction::kDown}},
                                                     "left, right, up or down");
        return [direction](auto&) { Actions::Swipe(direction); };
    }
    if (verb == "click") return [name = words.Take("a name")](auto&) { Actions::Click(name); };
    if (verb == "until") {
        const std::string name = words.Take("a name");
        return [name, seconds = words.TakeDuration(10)](auto&) { Actions::Until(name, seconds); };
    }
    if (verb == "dump") {
        return [](std::ostream& output) {
            // Flushed at once, so that a program reading the output can react while the script is
            // still running.
            output << TakeSnapshot().dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                   << std::flush;
        };
    }
    if (verb == "shot") return [file = words.Take("a file name")](auto&) { Display::SaveScreenshot(file); };
    if (verb == "focus") {
        const bool focused = words.TakeOneOf<bool>({{"on", true}, {"off", false}}, "on or off");
        return [focused](auto&) { Engine::SetFocused(focused); };
    }
    // Uses TakeNumber and not TakeDuration, so a negative value is accepted and moves the clock
    // back.
    if (verb == "clock") return [seconds = words.TakeNumber()](auto&) { Time::ShiftWallClock(seconds); };
    Words::Reject(verb, "a command");
}

/// Empty for a line that holds no command.
Command ParseLine(const std::string& line, int number) {
    try {
        Words words(line);
        if (words.AtEnd()) return {};
        Command command = ParseCommand(words);
        // Turns down surplus words: "swipe left fast" fails on fast instead of ignoring it.
        if (!words.AtEnd()) Words::Reject(words.Take(""), "expected here");
        return command;
    } catch (const std::invalid_argument& error) {
        throw ScriptError(ScriptError::Kind::BadScript, number, error.what());
    }
}

}  // namespace

ScriptError::ScriptError(Kind errorKind, int line, const std::string& reason)
    : std::runtime_error(fmt::format("line {}: {}", line, reason)), kind(errorKind) {}

void CheckScript(std::istream& script) {
    std::string line;
    // Blank and comment lines are counted too, so the numbers match those in an editor.
    for (int number = 1; std::getline(script, line); ++number) ParseLine(line, number);
}

void RunScript(std::istream& script, std::ostream& output) {
    std::string line;
    // The quit test comes first, so that after a quit the loop does not wait for another line from
    // standard input.
    for (int number = 1; !Engine::IsQuitting() && std::getline(script, line); ++number) {
        // Stays outside the try block: a ScriptError from parsing would be caught below and turned
        // from BadScript into LineFailed.
        const Command command = ParseLine(line, number);
        try {
            if (command) command(output);
        } catch (const std::exception& error) {
            throw ScriptError(ScriptError::Kind::LineFailed, number, error.what());
        }
    }
}
