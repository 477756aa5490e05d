/*
 * Runs the one measurement that the command line names, and reports an exception as a line on
 * stderr and exit code 1. The parser checks the name against the keys of the same table that is
 * then used to find the function, so that lookup cannot miss.
 */
#include <exception>
#include <functional>
#include <map>
#include <string>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "measurements.h"

int main(int argc, char** argv) {
    std::string shots = "shots";
    // The lambda holds `shots` by reference, because the option is parsed after this table is
    // built.
    const std::map<std::string, std::function<void(const LaunchOptions&)>> measurements{
        {"launch", MeasureLaunch},
        {"memory", MeasureMemory},
        {"frames", MeasureFrames},
        {"rest", MeasureRest},
        {"pictures", [&shots](const LaunchOptions& options) { MeasurePictures(options, shots); }}};

    CLI::App commandLine("Takes one measurement of the whole game; bench/run.sh takes them all.");
    LaunchOptions options;
    std::string name;
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--shots", shots, "Where pictures puts its screenshots")->capture_default_str();
    commandLine.add_option("MEASUREMENT", name)->required()->check(CLI::IsMember(measurements));
    try {
        commandLine.parse(argc, argv);
        measurements.at(name)(options);
    } catch (const CLI::ParseError& error) {
        // A call for help arrives here too, and exit() returns 0 for it.
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillomar-measure: {}\n", error.what());
        return 1;
    }
}
