#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

const std::vector<std::string> kThemes{"nature", "candy", "morra1",   "morra2", "morra3",
                                       "morra4", "cloud", "abstract", "monster"};

struct Outcome {
    int exitCode;
    /// Standard output and error together.
    std::string text;
};

/// Runs the level tool, which is built beside this test, from the root of the repository.
Outcome RunTool(std::vector<std::string> arguments, const fs::path& output) {
    arguments.insert(arguments.begin(),
                     fs::read_symlink("/proc/self/exe").replace_filename("quillomar-levels"));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t tool = 0;
    const int error = posix_spawn(&tool, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);

    int status = 0;
    if (error != 0 || waitpid(tool, &status, 0) != tool)
        throw std::runtime_error("Cannot run " + arguments[0]);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Files::Read(output).value_or("")};
}

TEST(LevelsTool, DrawsALevelInEachThemeThatItNames) {
    const TempFolder folder;
    std::set<std::string> pictures;
    for (const std::string& theme : kThemes) {
        const fs::path out = folder.Path() / theme;
        const Outcome drawn =
            RunTool({"--theme", theme, "draw", "1", "--out", out}, folder.Path() / "output");
        ASSERT_EQ(drawn.exitCode, 0) << theme << ": " << drawn.text;
        pictures.insert(Files::Read(out / "level_01.png").value_or(""));
    }
    EXPECT_EQ(pictures.size(), kThemes.size());
}

TEST(LevelsTool, EveryVerbRefusesANameThatIsNoThemeAndListsTheThemes) {
    const TempFolder folder;
    const fs::path solutions = folder.Write("solutions.txt", "1: U10\n");
    const fs::path pictures = folder.Path() / "pictures";
    for (const std::vector<std::string>& verb : std::vector<std::vector<std::string>>{
             {"check", "1"}, {"record", "1"}, {"replay", "1"}, {"draw", "1", "--out", pictures}}) {
        std::vector<std::string> arguments{"--solutions", solutions, "--theme", "plaid"};
        arguments.insert(arguments.end(), verb.begin(), verb.end());
        const Outcome refused = RunTool(arguments, folder.Path() / "output");
        EXPECT_EQ(refused.exitCode, 2) << verb[0];
        EXPECT_THAT(
            refused.text,
            HasSubstr("plaid not in {nature,candy,morra1,morra2,morra3,morra4,cloud,abstract,monster}"))
            << verb[0];
    }
    EXPECT_EQ(Files::Read(solutions), "1: U10\n");
    EXPECT_FALSE(fs::exists(pictures));
}

}  // namespace
