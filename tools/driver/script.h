#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

/// A script stopped at one of its lines; the message begins with the line's number.
class ScriptError : public std::runtime_error {
public:
    enum class Kind { LineFailed = 1, BadScript = 2 };

    ScriptError(Kind errorKind, int line, const std::string& reason);

    /// Doubles as the driver's exit code.
    Kind kind;
};

/// Reads the whole script without running it; throws for the first line that makes no sense.
void CheckScript(std::istream& script);

/// Runs each line as it is read, until the script ends or the game quits. `dump` prints to `output`.
void RunScript(std::istream& script, std::ostream& output);
