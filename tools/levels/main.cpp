/*
 * Runs one command over the chosen levels of a sheet and prints an entry for each. `main` lets the
 * parser fill the shared `Options` and pick a `Command`, and `Run` then reads the sheet, starts
 * the game if the command needs it and goes through the levels. A command succeeds by returning
 * its line and fails by throwing, which `Run` prints as a fault before it takes the next level.
 */
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "gameplay/themes/game_visuals.h"
#include "levels/level_check.h"
#include "levels/level_picture.h"
#include "levels/recorder.h"
#include "levels/replay.h"
#include "levels/what_if.h"
#include "levels/workbench.h"
#include "platform/files.h"

namespace {

// Returned if at least one level failed; the rest are still run.
constexpr int kFaultsFound = 1;
// Covers more than the command line: whatever escapes `Run`, such as the error for a sheet without
// levels, ends in it too.
constexpr int kBadUsage = 2;

// One object serves all the commands, so an option that only one of them offers keeps its default
// in the others.
struct Options {
    std::filesystem::path sheet = "assets/levels/levels_main.csv";
    std::filesystem::path solutions = kSolutionsFile;
    std::filesystem::path pictures = "build/levels";
    std::string route;
    std::string theme;
    bool replan = false;
    bool verbose = false;
    std::vector<int> levels;
};

/// Returns the line to print for a level, or throws what is wrong with it.
using Command = std::string (*)(const Options&, int number, const RawLevelData&);

std::string Check(const Options& /*options*/, int /*number*/, const RawLevelData& level) {
    const LevelFindings found = CheckLevel(level);
    // The separator repeats the indent that `Run` prints before the first fault, so all the lines
    // align.
    if (!found.faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(found.faults, "\n    ")));
    const Board board(level);
    const Route route = PlanRoute(board, LevelGraph(board));
    // `CheckLevel` only asks whether each pickup lies on some way to the goal; one run that takes
    // them all is a stricter demand.
    if (route.empty()) throw std::runtime_error("found no single run that takes every dot and star");
    return fmt::format("{} x {}, {} dots, shortest way {} ({}), stars off it {}, everything in {} ({})",
                       found.size.x, found.size.y, found.dots, found.shortestWay.size(), found.shortestWay,
                       found.starsOffShortestWay, route.size(), LettersOf(route));
}

/// The route given, or else the one recorded before if it still fits, or else a new one.
Route ChooseRoute(const Options& options, int number, const RawLevelData& level) {
    const Board board(level);
    const LevelGraph graph(board);
    // A given route that does not fit comes back empty and is not replaced, so `Record` fails
    // instead of saving another.
    if (!options.route.empty()) return FollowRoute(board, graph, options.route);
    const Route recorded = FollowRoute(board, graph, LettersOf(LoadSolutions(options.solutions)[number]));
    return recorded.empty() || options.replan ? PlanRoute(board, graph) : recorded;
}

std::string Record(const Options& options, int number, const RawLevelData& level) {
    const Route route = ChooseRoute(options, number, level);
    if (route.empty()) throw std::runtime_error("no route takes every dot and star and ends in the goal");
    const Recording recording = RecordSolution(number, route);
    // Loads and saves anew for each level, and only once its recording is done, so a fault in a
    // later level does not cost the solutions already saved.
    Solutions solutions = LoadSolutions(options.solutions);
    solutions[number] = recording.solution;
    SaveSolutions(solutions, options.solutions);

    // At or above `kAmpleWindowSec` only that bound is printed; below it, the exact time and the
    // place of the tightest dash.
    const std::string window = recording.tightestWindowSec >= kAmpleWindowSec
                                   ? fmt::format("{} s or more", kAmpleWindowSec)
                                   : fmt::format("{:.2f} s, for the dash to {}", recording.tightestWindowSec,
                                                 PlaceName(recording.tightestAt));
    return fmt::format("recorded {} dashes, tightest window {}", recording.solution.size(), window);
}

std::string Replay(const Options& options, int number, const RawLevelData& /*level*/) {
    if (const auto failure = StressSolution(number, LoadSolutions(options.solutions)[number])) {
        throw std::runtime_error(*failure);
    }
    return "won with every dot and star";
}

std::string Draw(const Options& options, int number, const RawLevelData& level) {
    std::filesystem::create_directories(options.pictures);
    // Pads the number to two digits, so level 7 goes to level_07.png.
    const std::filesystem::path file = options.pictures / fmt::format("level_{:02}.png", number);
    return WhatIf([&] {
        // The level has to be entered first, because the picture shows whatever level is in play.
        Replayer().Enter(number);
        SaveLevelPicture(Board(level), file);
        return file.string();
    });
}

int Run(Command command, Options options) {
    // A sheet that cannot be read goes to the parser as empty text instead of failing here.
    const auto text = Files::ReadNamedByUser(options.sheet);
    const std::vector<RawLevelData> levels = ParseLevelsCsv(text.value_or("")).regular;
    if (levels.empty()) throw std::runtime_error("there are no levels in " + options.sheet.string());
    if (options.levels.empty()) {
        options.levels.resize(levels.size());
        // Levels are numbered from 1, while `levels` is indexed from 0.
        std::iota(options.levels.begin(), options.levels.end(), 1);
    }
    // Done before the workbench is made, so that its log is muted from the start.
    if (!options.verbose && !std::freopen("/dev/null", "w", stderr))
        throw std::runtime_error("cannot mute the log");
    std::optional<Workbench> game;
    // `Check` needs only the cell codes, so no game is started for it. For the others, one
    // workbench lasts through all the levels.
    if (command != Check) game.emplace(*text, options.theme);

    int exitCode = 0;
    for (const int number : options.levels) {
        try {
            // Thrown inside the `try`, so a number that is too high spoils only its own entry. The
            // parser has already turned away numbers below 1.
            if (number > std::ssize(levels)) throw std::runtime_error("the sheet has no such level");
            fmt::print("Level {}: {}\n", number, command(options, number, levels[number - 1]));
        } catch (const std::exception& error) {
            fmt::print("Level {}: FAULT\n    {}\n", number, error.what());
            exitCode = kFaultsFound;
        }
        // Shows each result at once, even where the output is a pipe and would be held in a
        // buffer.
        std::fflush(stdout);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Checks, solves and draws the levels of a sheet. Run it from the root of the repository.");
    Options options;
    Command command = nullptr;
    const auto add = [&](const char* name, const char* description, Command chosen) {
        // `chosen` is copied because the callback runs during parsing, when this call has long
        // returned. `command` and `options` live in `main` and can be referred to.
        CLI::App* verb =
            commandLine.add_subcommand(name, description)->callback([&, chosen] { command = chosen; });
        verb->add_option("LEVEL", options.levels, "Level numbers; all by default")
            ->check(CLI::PositiveNumber);
        // Lets the shared options, such as `--sheet`, stand after the verb as well as before it.
        return verb->fallthrough();
    };
    // Demands exactly one verb, so `command` is set by the time `Run` gets it.
    commandLine.require_subcommand(1);
    commandLine.add_option("--sheet", options.sheet, "The levels CSV")->capture_default_str();
    commandLine.add_option("--solutions", options.solutions, "The recorded solutions")->capture_default_str();
    commandLine.add_option("--theme", options.theme, "The theme to play and draw in")
        ->check(CLI::IsMember(GameVisuals::ThemeNames()));
    commandLine.add_flag("--verbose", options.verbose, "Show the game's log");
    add("check", "Search the dash rules for traps and for pickups out of reach", Check);
    CLI::App* record = add("record", "Find a solution in the real game and save it", Record);
    record->add_option("--route", options.route, "The dashes to make, such as URDL");
    record->add_flag("--replan", options.replan, "Do not keep the route recorded before");
    add("replay", "Play the recorded solution early, late and with several seeds", Replay);
    add("draw", "Save a picture of the whole level", Draw)
        ->add_option("--out", options.pictures, "The folder for the pictures")
        ->capture_default_str();

    try {
        commandLine.parse(argc, argv);
        return Run(command, options);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception as well. It must be caught ahead of the
        // general handler, which would treat it as bad usage; `exit` prints the help and returns
        // 0.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print("quillomar-levels: {}\n", error.what());
        return kBadUsage;
    }
}
