/*
 * Checks that an atomic write is flushed step by step, and that the two ways of reading treat a
 * pipe differently: Files::Read refuses anything but a regular file, while Files::ReadNamedByUser
 * reads it to its end.
 */
#include "platform/files.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>

#include "disk_calls.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Files, AWriteHasReachedTheDiskWhenItReturns) {
    const TempFolder folder;
    const DiskCallLog log(folder.Path());
    Files::WriteAtomically(folder.Path() / "a.json", "[1]");
    // The content is flushed under a temporary name before the rename shows it, and the folder's
    // own flush makes the rename last.
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("sync a.json.tmp-"), "rename a.json", "sync ."));
    EXPECT_EQ(Files::Read(folder.Path() / "a.json"), "[1]");
}

TEST(Files, AFifoOrADeviceIsRefusedAtOnce) {
    const TempFolder folder;
    const std::filesystem::path fifo = folder.Path() / "levels.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO's open would wait for a writer for ever; the alarm ends such a wait.
    EXPECT_EXIT(
        {
            alarm(10);
            for (const std::filesystem::path path : {fifo, std::filesystem::path("/dev/null")}) {
                try {
                    // Both refusals are caught and printed, so one run of the child covers both
                    // paths and the pattern below finds them in order.
                    static_cast<void>(Files::Read(path));
                } catch (const std::system_error& error) {
                    fmt::print(stderr, "{}\n", error.what());
                }
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "levels.json, which is not a regular file.*/dev/null, which is not a regular");
}

TEST(Files, AFileNamedByTheUserMayBeAPipe) {
    const TempFolder folder;
    const std::filesystem::path fifo = folder.Path() / "settings.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO to write waits for a reader, so the writer needs a thread of its own.
    std::jthread writer([&fifo] { std::ofstream(fifo) << R"({"offline": true})"; });
    EXPECT_EQ(Files::ReadNamedByUser(fifo), R"({"offline": true})");
}

}  // namespace
