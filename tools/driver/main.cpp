/*
 * Runs the game from a script and turns the outcome into an exit code. The command line is parsed
 * and the random source seeded before the app exists; a script file is also checked in full first,
 * while standard input is played as it arrives. Errors travel up to main as exceptions, and their
 * type decides the code.
 */
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "driver/script.h"
#include "driver/simulation.h"
#include "driver/snapshot.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace {

constexpr int kBadUsage = 2;

int Fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "quillomar-drive: {}\n", error.what());
    return exitCode;
}

/// The script's text, checked, so that a slip in its last line does not cost a whole run.
std::istringstream ReadScript(const std::string& path) {
    std::ifstream file(path);
    // Opening a directory as a stream can succeed on some platforms, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path);
    std::istringstream script(std::string(std::istreambuf_iterator<char>(file), {}));
    CheckScript(script);
    // Checking has read the stream to its end, so a new one is made from the same text.
    return std::istringstream(script.str());
}

void Play(const LaunchOptions& options, int clockShiftSec, std::istream& script) {
    App app(options, App::Mode::Headless);
    // Shifted before StartGame, so that the game starts with the moved clock.
    Time::ShiftWallClock(clockShiftSec);
    app.StartGame();
    Simulation::RunFrames();
    try {
        RunScript(script, std::cout);
    } catch (const ScriptError&) {
        // Logged here because the app is destroyed once the exception leaves this function.
        // Invalid UTF-8 in a label is replaced; the dump would otherwise throw and hide the
        // script's error.
        Log::Info("On screen: " + TakeSnapshot().dump(-1, ' ', false, Json::error_handler_t::replace));
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Quillomar from a script, with no display and on a simulated clock.");
    LaunchOptions options;
    std::uint64_t seed = 1;
    int clockShiftSec = 0;
    std::string scriptPath;
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--seed", seed, "Seed of the random source")->capture_default_str();
    commandLine.add_option("--clock", clockShiftSec, "Seconds by which the wall clock starts ahead");
    commandLine.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();

    try {
        commandLine.parse(argc, argv);
        Random::Seed(seed);
        if (scriptPath == "-") {
            // Not checked ahead: reading to the end first would block a caller that sends lines
            // one by one. A bad line is therefore found only when it is reached.
            Play(options, clockShiftSec, std::cin);
        } else {
            std::istringstream script = ReadScript(scriptPath);
            Play(options, clockShiftSec, script);
        }
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. This handler and the next must stay before
        // the general one, which would catch both and return 2.
        return commandLine.exit(help);
    } catch (const ScriptError& error) {
        // The kind is the code: 1 for a line that failed while running, 2 for one that cannot be
        // parsed.
        return Fail(error, static_cast<int>(error.kind));
    } catch (const std::exception& error) {
        return Fail(error, kBadUsage);
    }
    return Engine::ExitCode();
}
