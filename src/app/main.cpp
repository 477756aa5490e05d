/*
 * Reads the command line, runs the game until the engine's loop ends, and turns the outcome into
 * an exit code: 2 for bad options, 1 for an exception, otherwise the engine's own code.
 */
#include <exception>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/engine.h"

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("Quillomar, a maze-dash arcade game.");
        LaunchOptions options;
        AddLaunchOptions(commandLine, options);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // CLI11 also reports a request for help by throwing, with exit code 0; `exit` then
            // prints the help text and returns 0.
            if (error.get_exit_code() == 0) return commandLine.exit(error);
            fmt::print(stderr, "quillomar: {}. Run with --help to see the options.\n", error.what());
            return 2;
        }

        App app(options, App::Mode::Windowed);
        app.StartGame();
        Engine::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillomar: {}\n", error.what());
        return 1;
    }
    // `app` went out of scope with the try block, so the engine is already shut down when its exit
    // code is read.
    return Engine::ExitCode();
}
