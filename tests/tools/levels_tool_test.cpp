/*
 * Runs the level tool as a process of its own and judges it by its exit code, its text and the
 * files it leaves. One test draws the same level in each theme and compares the pictures; the
 * other passes an unknown theme to four verbs and checks that nothing was written.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/sibling_program.h"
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
Outcome RunTool(const std::vector<std::string>& arguments, const fs::path& output) {
    // No separate error file is given, so both streams land in `output`. Each run empties that
    // file first, which lets a test reuse the path.
    const int exitCode = RunSiblingProgram("quillomar-levels", arguments, output);
    return {exitCode, Files::Read(output).value_or("")};
}

TEST(LevelsTool, DrawsALevelInEachThemeThatItNames) {
    const TempFolder folder;
    // Equal pictures collapse into one entry, so if the tool drew two themes alike, the count at
    // the end would fall short of nine.
    std::set<std::string> pictures;
    for (const std::string& theme : kThemes) {
        // Each theme gets a folder of its own, because the picture has the same file name in all
        // of them.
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
    // Known content, so that the end of the test can tell whether a refused verb wrote to the
    // file.
    const fs::path solutions = folder.Write("solutions.txt", "1: U10\n");
    const fs::path pictures = folder.Path() / "pictures";
    for (const std::vector<std::string>& verb : std::vector<std::vector<std::string>>{
             {"check", "1"}, {"record", "1"}, {"replay", "1"}, {"draw", "1", "--out", pictures}}) {
        // The options stand before the verb, whose own arguments follow it.
        std::vector<std::string> arguments{"--solutions", solutions, "--theme", "plaid"};
        arguments.insert(arguments.end(), verb.begin(), verb.end());
        const Outcome refused = RunTool(arguments, folder.Path() / "output");
        EXPECT_EQ(refused.exitCode, 2) << verb[0];
        EXPECT_THAT(
            refused.text,
            HasSubstr("plaid not in {nature,candy,morra1,morra2,morra3,morra4,cloud,abstract,monster}"))
            << verb[0];
    }
    // The refusal has to come before any effect: the solutions are unchanged and draw has not even
    // made its folder.
    EXPECT_EQ(Files::Read(solutions), "1: U10\n");
    EXPECT_FALSE(fs::exists(pictures));
}

}  // namespace
