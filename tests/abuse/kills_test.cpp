/*
 * Forks a headless game that plays at random, kills it with SIGKILL and starts it again on the
 * same data folder. The child counts its frames twice, in memory shared with the test and in a
 * saved preference, so after a kill the difference is the progress that was lost. The test also
 * compares the levels won with the levels recorded and looks for half-written files. A final
 * launch that is not killed has to reach a normal screen with no such files left.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include <fmt/core.h>

#include "abuse/long_form.h"
#include "app/app.h"
#include "driver/actions.h"
#include "driver/simulation.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "foundation/storage/binary_format.h"
#include "gameplay/level_data.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "scenarios/scenario_test.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// A preference that counts the frames of all launches, and so tells how old the saved ones are.
constexpr char kFrameKey[] = "test.frame";
constexpr int kFramesPerSecond = 60;

/// Presses the way forward, also through the tutorial, and wins each trivial level.
void TakeATurn() {
    // With no tutorial hand on the screen, about one turn in ten clicks a random button (0.5 ×
    // 0.2) and four in ten try the named ones.
    if (Random::Value() < 0.5f) {
        Actions::Swipe(Direction::kUp);
    } else if (const auto hand = CanvasQuery::Find("TutorialHand"); hand || Random::Value() < 0.2f) {
        std::vector<VisibleItem> buttons = CanvasQuery::Visible();
        std::erase_if(buttons, [](const VisibleItem& item) { return !item.isButton; });
        // With a hand, a button 50 away can still lose to one 150 away, because a random term is
        // added to the distance; without a hand the pick is purely random.
        const auto distance = [&hand](const VisibleItem& item) {
            return (hand ? glm::distance(item.centre, hand->centre) : 0) + 200 * Random::Value();
        };
        if (!buttons.empty()) Actions::ClickAt(std::ranges::min(buttons, {}, distance).centre);
    } else {
        // The order is a priority: the first button found is clicked and the rest are skipped.
        for (const char* name : {"ClaimBtn", "ContinueBtn", "PlayBtn", "CloseBtn"}) {
            if (!CanvasQuery::Find(name)) continue;
            Actions::Click(name);
            break;
        }
    }
    Simulation::RunSeconds(0.2);
}

// An exception that reaches the noexcept boundary terminates the child, so it cannot unwind into
// the child's copy of the test runner.
[[noreturn]] void PlayForEver(const fs::path& root, unsigned seed, std::atomic<int>& frame) noexcept {
    // Takes the child down with its parent, so an aborted test leaves no endless game behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!std::freopen((root / "log").c_str(), "w", stderr)) std::abort();
    // SIGKILL flushes no stdio buffers, so a buffered log would lose its last lines.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    Random::Seed(seed);
    App app({.dataDir = root / "data", .resourcesDir = root / "resources"}, App::Mode::Headless);
    const Lifetime counting;
    Engine::OnFrameStart().Subscribe(counting, [&frame] {
        // The simulated clock must not run away from the disk.
        while (Preferences::IsWriting()) std::this_thread::sleep_for(100us);
        // The shared counter is raised first and the same number is then stored, so the saved
        // frame cannot be ahead of the shared one.
        Preferences::SetInt(kFrameKey, ++frame);
    });
    app.StartGame();
    while (!Engine::IsQuitting()) TakeATurn();
    // A game that quits ends with SIGABRT, which LaunchAndKill tells apart from its own SIGKILL.
    std::abort();
}

/// Kills a playing game again and again, on one data folder. The parameter seeds the play and the moments.
class Kills : public ScenarioTest, public testing::WithParamInterface<unsigned> {
protected:
    enum Moment { kStarting, kPlaying, kSaving };

    Kills() {
        // Odd seeds play with the tutorial and even ones without it.
        config.update({{"tutorial", GetParam() % 2 == 1}, {"lives_initial", 99}, {"lives_max_value", 99}});
        WriteResources();
        // The folder must exist before WaitForASave, as inotify cannot watch a missing path.
        fs::create_directories(data_ / "files");
    }
    ~Kills() override { munmap(frame_, sizeof *frame_); }

    void LaunchAndKill(Moment moment, int maxFrames) {
        *frame_ = SavedFrame();
        // Counting resumes at the saved frame: with 300 saved and a maximum of 240, the target
        // lies between 301 and 540.
        const int lastFrame = *frame_ + Draw(maxFrames);
        // Drawn before the fork, so the parent's dice move on and the next launch gets a new draw.
        const unsigned seed = dice_();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayForEver(folder.Path(), seed, *frame_);

        // A start is timed by the real clock, 1 to 500 ms, and not by the frame count.
        if (moment == kStarting) std::this_thread::sleep_for(Draw(500) * 1ms);
        // Also stops when the game has ended, or a crash before the target would hang the test.
        while (moment != kStarting && *frame_ < lastFrame && IsRunning(game))
            std::this_thread::sleep_for(1ms);
        if (moment == kSaving) WaitForASave(game);
        // After WaitForASave the game may be dead already. It has not been reaped, so the number
        // still belongs to it and the second signal changes nothing.
        kill(game, SIGKILL);

        int status = 0;
        waitpid(game, &status, 0);
        const std::string log = Files::Read(folder.Path() / "log").value_or("");
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself:\n"
                                                                        << log;
        // Catches exceptions that the game logged and survived.
        EXPECT_THAT(log, Not(HasSubstr("exception: ")));
    }

    int LostFrames() const { return *frame_ - SavedFrame(); }
    int LevelsWon() const { return IntPref("game.game.max_unlocked_level_num"); }

    /// The levels with stars in the records file.
    int LevelsRecorded() const {
        // No file yet counts as no levels recorded.
        const auto bytes = Files::Read(data_ / "files/level_data_list.vusk_binary");
        if (!bytes) return 0;
        const auto records = BinaryFormat::Decode(*bytes).get<std::vector<LevelData>>();
        return static_cast<int>(std::ranges::count(records, 3, &LevelData::StarsCollected));
    }

    int CountFiles(std::string_view partOfName) const {
        int count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(data_))
            count += entry.path().filename().string().find(partOfName) != std::string::npos;
        return count;
    }

private:
    static bool IsRunning(pid_t game) {
        siginfo_t ended{};
        // WNOWAIT leaves an ended child to be reaped, so waitpid can still read its status. With
        // WNOHANG, si_pid stays 0 while the child runs.
        return waitid(P_PID, game, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
    }

    /// Returns as the game begins to write a file.
    void WaitForASave(pid_t game) const {
        pollfd watch{.fd = inotify_init(), .events = POLLIN, .revents = 0};
        // Without inotify the kill simply falls at the target frame.
        if (watch.fd < 0) return;
        for (const fs::path& watched : {data_, data_ / "files"})
            inotify_add_watch(watch.fd, watched.c_str(), IN_CREATE);
        while (poll(&watch, 1, 100) == 0 && IsRunning(game)) continue;
        // Before the closing, which takes longer than a save.
        kill(game, SIGKILL);
        close(watch.fd);
    }

    int IntPref(const std::string& key) const { return Pref(key).is_null() ? 0 : Pref(key).get<int>(); }
    int SavedFrame() const { return IntPref(kFrameKey); }
    int Draw(int max) { return std::uniform_int_distribution(1, max)(dice_); }

    const fs::path data_ = folder.Path() / "data";
    std::mt19937 dice_{GetParam()};
    /// The frame that the game has reached, in memory shared with it.
    std::atomic<int>* frame_ = new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                         MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
};

TEST_P(Kills, CostAtMostASecondAndTheNextStartWorks) {
    const int kills = IsLongForm() ? 25 : 3;
    int mostLost = 0;
    int midWrite = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // Three kills, the short form, already cover playing, starting and saving once.
        const Moment moment = std::array{kPlaying, kStarting, kSaving, kPlaying, kSaving}[kill % 5];
        // The target is at most 240 frames ahead in the short form and 900 in the long one.
        ASSERT_NO_FATAL_FAILURE(LaunchAndKill(moment, (IsLongForm() ? 15 : 4) * kFramesPerSecond));
        EXPECT_LE(LostFrames(), kFramesPerSecond);
        // A level must not count as won while its record is missing.
        EXPECT_GE(LevelsRecorded(), LevelsWon());
        mostLost = std::max(mostLost, LostFrames());
        midWrite += CountFiles(".tmp-") > 0;
    }
    fmt::print("{} kills, {} left half a save, at most {} frames lost, {} levels won\n", kills, midWrite,
               mostLost, LevelsWon());

    const Launch last = Play("wait 1");
    EXPECT_THAT(last.end.windows, testing::AnyOf(Contains("LobbyCanvas"), Contains("GameHudCanvas")));
    EXPECT_EQ(CountFiles(".damaged"), 0);
    // Checked after a complete start, since a kill may well leave a temporary file.
    EXPECT_EQ(CountFiles(".tmp-"), 0);
}

// Seeds 0 and 1 are enough to run both with and without the tutorial.
INSTANTIATE_TEST_SUITE_P(Seed, Kills, testing::Range(0u, IsLongForm() ? 8u : 2u));

}  // namespace
