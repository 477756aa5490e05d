/*
 * Runs the game's driver program for the scenario tests, either with a whole script at once or
 * step by step through pipes. Both ways first write the resources and settings into the test's
 * folder, then collect the dumps and the log and turn a failure into an exception with a readable
 * report. The preferences file in that folder carries progress from launch to launch and is also
 * how tests set and check state. The clock offset grows after every successful launch, so later
 * launches continue in time.
 */
#include "scenarios/scenario_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/files.h"
#include "support/sibling_program.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

constexpr char kPrefsFile[] = "data/prefs.json";

// Skipping white space before a line removes both indentation and blank lines: "\n    wait 1\n\n
// dump" gives "wait 1" and "dump". Report numbers the lines of this result, not those in the
// test's source.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream >> std::ws, line);) lines.push_back(line);
    return lines;
}

// A missing key throws, so a change in the dump format shows up at once.
Dump ParseDump(const std::string& line) {
    const Json dump = Json::parse(line);
    const Json& player = dump.at("player");
    return {dump.at("time"),
            dump.at("windows"),
            dump.at("labels"),
            dump.at("buttons"),
            {player.at("x"), player.at("y"), player.at("alive")}};
}

/// The first exception in the log, else the reason for a failed exit, else nothing.
std::string FindFailure(int exitCode, const Lines& log) {
    for (const std::string& line : log) {
        if (line.starts_with("exception: ")) return line;
    }
    return exitCode == 0 ? "" : fmt::format("exit code {}: {}", exitCode, log.empty() ? "" : log.back());
}

std::string Report(const std::string& failure, const Lines& script, const Lines& dumps, const Lines& log) {
    constexpr std::size_t kLogLines = 20;
    std::string report = failure + "\n\nScript:\n";
    for (std::size_t number = 1; number <= script.size(); ++number) {
        const bool failed =
            !log.empty() && log.back().find(fmt::format(": line {}:", number)) != std::string::npos;
        report += fmt::format("{:>4} {}{}\n", number, script[number - 1], failed ? "   <-- failed" : "");
        if (failed) break;
    }
    // The count is limited to the size of the log because last() must not ask for more lines than
    // there are.
    return fmt::format("{}\nLast dump: {}\n\nEnd of the log:\n{}\n", report,
                       dumps.empty() ? "none" : dumps.back(),
                       fmt::join(std::span(log).last(std::min(kLogLines, log.size())), "\n"));
}

// Adds up the time that the script itself skips: "clock 60" and "clock 30" give 90 seconds.
double ClockJumpsSec(const Lines& script) {
    constexpr std::string_view kVerb = "clock ";
    double seconds = 0;
    for (const std::string& line : script) {
        if (line.starts_with(kVerb)) seconds += std::stod(line.substr(kVerb.size()));
    }
    return seconds;
}

}  // namespace

Lines ScenarioTest::LaunchArguments() {
    const fs::path& root = folder.Path();
    // Written before each launch, so changes to config or levels between two launches take effect.
    WriteResources();
    return {"--data-dir",  root / "data",
            "--resources", root / "resources",
            "--settings",  folder.Write("settings.json", settings.dump()),
            "--seed",      std::to_string(seed),
            "--clock",     std::to_string(std::lround(clockAheadSec_))};
}

Launch ScenarioTest::Play(std::initializer_list<std::string_view> pieces) {
    // The added dump records the state at the end, which becomes Launch::end.
    const Lines script = SplitLines(fmt::format("{}\ndump", fmt::join(pieces, "\n")));
    const fs::path& root = folder.Path();
    Lines arguments = LaunchArguments();
    arguments.push_back(folder.Write("script", fmt::to_string(fmt::join(script, "\n"))));
    const int exitCode = RunSiblingProgram("quillomar-drive", arguments, root / "dumps", root / "log");

    Launch launch{.dumps = {}, .end = {}, .log = Files::Read(root / "log").value_or("")};
    const Lines log = SplitLines(launch.log);
    const Lines dumps = SplitLines(Files::Read(root / "dumps").value_or(""));
    // Failures are handled before the dumps are parsed, so the report can still quote a last line
    // that is not complete JSON.
    if (const std::string failure = FindFailure(exitCode, log); !failure.empty()) {
        throw std::runtime_error(Report(failure, script, dumps, log));
    }

    for (const std::string& line : dumps) launch.dumps.push_back(ParseDump(line));
    // A game that quit by itself never came to the closing dump.
    if (std::ssize(dumps) ==
        std::ranges::count_if(script, [](auto& line) { return line.starts_with("dump"); })) {
        // The added dump makes the count at least one, so there is a last element here. It is
        // taken out of dumps, which leaves just those that the test's own script asked for.
        launch.end = launch.dumps.back();
        launch.dumps.pop_back();
    }
    // The driver's clock runs ahead of the real one, and must not go back at the next launch.
    clockAheadSec_ += std::ceil(launch.end.time) + ClockJumpsSec(script);
    return launch;
}

std::unique_ptr<ScenarioTest::Steering> ScenarioTest::Steer(std::initializer_list<std::string_view> pieces) {
    Lines arguments = LaunchArguments();
    // In place of a script file, the driver gets its lines through standard input, which Steering
    // connects to a pipe.
    arguments.emplace_back("-");
    auto steering = std::make_unique<Steering>(*this, arguments);
    // This first step ends with a dump, so the caller gets the driver back only after the opening
    // pieces have run.
    steering->Step(fmt::to_string(fmt::join(pieces, "\n")));
    return steering;
}

ScenarioTest::Steering::Steering(ScenarioTest& test, Lines arguments) : test_(test) {
    // A driver that quits early must fail the test, not end it by a signal at the next write.
    std::signal(SIGPIPE, SIG_IGN);
    // The driver is looked up beside the running test program, whatever the working directory is.
    arguments.insert(arguments.begin(),
                     fs::read_symlink("/proc/self/exe").replace_filename("quillomar-drive"));
    // These pointers refer to the strings in arguments, so nothing may be added to or removed from
    // it between here and the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> script{};
    std::array<int, 2> dumps{};
    if (pipe(script.data()) != 0 || pipe(dumps.data()) != 0) throw std::runtime_error("Cannot make pipes");
    const fs::path log = test_.folder.Path() / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, script[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, dumps[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The child needs only the copies made above. If it kept the writing end of its own input, it
    // would never see that input end.
    for (const int end : {script[0], script[1], dumps[0], dumps[1]}) {
        posix_spawn_file_actions_addclose(&streams, end);
    }
    pid_t driver = 0;
    const int error = posix_spawn(&driver, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // The parent gives up the child's ends. With dumps[1] still open here, reading would not end
    // when the driver quits.
    close(script[0]);
    close(dumps[1]);
    input_ = script[1];
    output_ = fdopen(dumps[0], "r");
    // A constructor that throws gets no destructor call, so both streams must be closed here.
    if (error != 0) {
        close(input_);
        std::fclose(output_);
        throw std::runtime_error("Cannot run " + arguments[0]);
    }
    driver_ = driver;
}

ScenarioTest::Steering::~Steering() {
    // Covers a test that leaves without Finish; after Finish or Fail the driver is already gone
    // and its number is -1.
    if (driver_ >= 0) Quit();
}

// Sends the lines with a dump added, then reads one line of output for each dump among them. All
// are kept for Finish, and the last one is returned.
Dump ScenarioTest::Steering::Step(std::string_view lines) {
    Lines script = SplitLines(fmt::format("{}\ndump", lines));
    const std::string text = fmt::format("{}\n", fmt::join(script, "\n"));
    // Kept across steps, because a failure is reported with a line number that counts from the
    // start of the whole script.
    script_.insert(script_.end(), script.begin(), script.end());
    // A driver that has failed a line has quit, and then the write fails and the read ends.
    for (std::size_t sent = 0; sent < text.size();) {
        // A pipe may take only part of the text, so the loop goes on from what was accepted.
        const ssize_t written = write(input_, text.data() + sent, text.size() - sent);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    std::string dump;
    for (const std::string& line : script) {
        if (!line.starts_with("dump")) continue;
        dump.clear();
        for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_)) {
            dump.push_back(static_cast<char>(c));
        }
        // Nothing before the end of the output means that the driver has quit. Fail throws, so no
        // empty dump is stored.
        if (dump.empty()) Fail("");
        dumps_.push_back(dump);
    }
    return ParseDump(dump);
}

// Ends the input, waits for the driver and gathers the whole run. Unlike in Play, the last dump is
// copied to end and also stays in dumps.
Launch ScenarioTest::Steering::Finish() {
    const int exitCode = Quit();
    Launch launch{.dumps = {}, .end = {}, .log = Files::Read(test_.folder.Path() / "log").value_or("")};
    if (const std::string failure = FindFailure(exitCode, SplitLines(launch.log)); !failure.empty()) {
        Fail(failure);
    }
    for (const std::string& line : dumps_) launch.dumps.push_back(ParseDump(line));
    if (!launch.dumps.empty()) launch.end = launch.dumps.back();
    test_.clockAheadSec_ += std::ceil(launch.end.time) + ClockJumpsSec(script_);
    return launch;
}

void ScenarioTest::Steering::Fail(const std::string& failure) {
    // After Finish the driver has already been waited for, and a second wait would fail.
    const int exitCode = driver_ >= 0 ? Quit() : 0;
    const Lines log = SplitLines(Files::Read(test_.folder.Path() / "log").value_or(""));
    std::string reason = failure.empty() ? FindFailure(exitCode, log) : failure;
    if (reason.empty()) reason = "The driver quit before the script's end";
    throw std::runtime_error(Report(reason, script_, dumps_, log));
}

// Closing the input tells the driver that the script is over, and closing the output keeps it from
// blocking on a full pipe; both must come before the wait. A driver ended by a signal gives a
// negative number, such as -11 for signal 11, so it counts as a failure too.
int ScenarioTest::Steering::Quit() {
    close(std::exchange(input_, -1));
    std::fclose(std::exchange(output_, nullptr));
    int status = 0;
    const pid_t driver = std::exchange(driver_, -1);
    if (waitpid(driver, &status, 0) != driver) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Replaces only the given keys and leaves the rest of the stored file alone, so calls can build on
// each other.
void ScenarioTest::SetPrefs(const Json& prefs) const {
    Json stored = Prefs();
    stored.update(prefs);
    folder.Write(kPrefsFile, stored.dump());
}

// Gives null for a key that is not stored, which equals no number, not even 0.
Json ScenarioTest::Pref(const std::string& key) const {
    return Prefs().value(key, Json());
}

// Levels are counted from 1 but stored from 0: SkipTutorial(4) stores 3 as both the current and
// the highest unlocked level.
void ScenarioTest::SkipTutorial(int level) const {
    SetPrefs({{PrefKey::kTutorialActive, 0},
              {PrefKey::kCurrentLevelIndex, level - 1},
              {"game.game.max_unlocked_level_num", level - 1}});
}

Json ScenarioTest::Prefs() const {
    // Before anything is stored there is no file, and an empty object takes its place.
    return Json::parse(Files::Read(folder.Path() / kPrefsFile).value_or("{}"));
}

void ScenarioTest::WriteResources() const {
    // The path is relative, so the tests must run from the folder that contains assets.
    Json document = Json::parse(Files::Read("assets/config/config.android.json").value());
    // The test's entries win over the shipped ones, key by key at the top level.
    document.update(config);
    // Clearing the folder removes the sheet of an earlier launch, which would otherwise remain
    // once levels is empty.
    fs::remove_all(folder.Path() / "resources");
    folder.Write("resources/config.android.json", document.dump());
    if (!levels.empty()) folder.Write("resources/levels_main.csv", levels);
}
