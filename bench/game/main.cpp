#include <exception>
#include <map>
#include <string>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "measurements.h"

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const LaunchOptions&)> measurements{
        {"launch", MeasureLaunch}, {"memory", MeasureMemory}, {"frames", MeasureFrames}};

    CLI::App commandLine("Takes one measurement of the whole game; bench/run.sh takes them all.");
    LaunchOptions options;
    std::string name;
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("MEASUREMENT", name)->required()->check(CLI::IsMember(measurements));
    try {
        commandLine.parse(argc, argv);
        measurements.at(name)(options);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillomar-measure: {}\n", error.what());
        return 1;
    }
}
