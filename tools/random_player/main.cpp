/*
 * Reads the command line, plays the seeds in child processes side by side, then adds up their
 * tallies and prints a summary. Each seed has a folder named after it under one new temporary
 * root, and the files there are how its results come back to the parent. The exit code tells a run
 * without faults from one that found some and from one that could not be carried out.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "levels/solution.h"
#include "random_player/career.h"
#include "random_player/child_process.h"
#include "random_player/random_player.h"
#include "random_player/tally.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFaultsFound = 1;
constexpr int kBadUsage = 2;

struct Options {
    int firstSeed = 1;
    int seeds = 1;
    int frames = 20'000;
    int jobs = 1;
    bool isDeveloper = false;
    std::string keys;
};

// Turns "QW" into the keys Q and W, and throws at the first letter that is no key or not a
// developer's. An empty text gives an empty list.
std::vector<Key> ParseDeveloperKeys(const std::string& letters) {
    std::vector<Key> keys;
    for (const char letter : letters) {
        const std::optional<Key> key = ParseKey(std::string(1, letter));
        if (!key ||
            std::ranges::find(RandomPlayer::kDeveloperKeys, *key) == RandomPlayer::kDeveloperKeys.end())
            throw std::runtime_error(fmt::format("{} is no developer key", letter));
        keys.push_back(*key);
    }
    return keys;
}

fs::path NewFolder() {
    // mkdtemp writes the chosen name over the six X, so the string has to be writable and then is
    // the result.
    std::string pattern = fs::temp_directory_path() / "quillomar-random-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

/// Returns the number of seeds that found a fault, and keeps their folders.
int PlaySeeds(const Options& options) {
    const fs::path root = NewFolder();
    // Both the child that plays a seed and the parent that sums up use this, so they agree on the
    // folder. With a first seed of 5, index 2 is seed 7.
    const auto careerAt = [&](int index) {
        const int seed = options.firstSeed + index;
        return Career{.seed = seed,
                      .frames = options.frames,
                      .isDeveloper = options.isDeveloper,
                      .keys = ParseDeveloperKeys(options.keys),
                      .folder = root / std::to_string(seed)};
    };
    const int failures = RunSideBySide(options.seeds, options.jobs, [&](int index) {
        const Career career = careerAt(index);
        const auto fault = career.Play();
        if (fault) fmt::print("Seed {} failed in {}\n", career.seed, *fault);
        // Becomes the child's exit code, which is all that the count of failures is made from.
        return !fault;
    });

    Tally reached;
    // Seeds that failed are added as well.
    for (int index = 0; index < options.seeds; ++index) reached.Add(Tally::Load(careerAt(index).TallyFile()));
    fmt::print("{}{} of {} seeds failed.\n", reached.Describe(), failures, options.seeds);
    // A single failure keeps the whole root, including the folders of seeds that passed.
    if (failures == 0) fs::remove_all(root);
    if (failures != 0) fmt::print("Their logs and saved data are in {}\n", root.string());
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Plays Quillomar at random and reports faults. Run it from the root of the repository.");
    Options options;
    // Has to come before the options, which take over these defaults when they are added.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--seed", options.firstSeed, "The first seed");
    commandLine.add_option("--seeds", options.seeds, "How many seeds to play")->check(CLI::PositiveNumber);
    commandLine.add_option("--frames", options.frames, "Frames for each seed")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", options.jobs, "Seeds played side by side")->check(CLI::PositiveNumber);
    commandLine.add_flag("--developer", options.isDeveloper, "Also use the developer's keys and panel");
    commandLine
        .add_option("--keys", options.keys, "Developer keys, such as QW, pressed by chance by a player")
        ->excludes("--developer");

    try {
        commandLine.parse(argc, argv);
        // The result is dropped: this rejects a bad letter before a folder is made or a child
        // started.
        ParseDeveloperKeys(options.keys);
        if (!fs::exists(kSolutionsFile))
            throw std::runtime_error(fmt::format("cannot read {}", kSolutionsFile));
        // The locale's country decides on the privacy notice, and would make a seed play otherwise elsewhere.
        setenv("LC_ALL", "C", 1);
        // The count itself would not do as an exit code, of which only eight bits survive: 256
        // failures would look like none.
        return PlaySeeds(options) == 0 ? 0 : kFaultsFound;
    } catch (const CLI::Success& help) {
        // The request for help arrives as an exception too, and must be caught before the general
        // handler calls it bad usage.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillomar-random: {}\n", error.what());
        return kBadUsage;
    }
}
