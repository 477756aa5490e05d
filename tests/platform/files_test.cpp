#include "platform/files.h"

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
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("sync a.json.tmp-"), "rename a.json", "sync ."));
    EXPECT_EQ(Files::Read(folder.Path() / "a.json"), "[1]");
}

}  // namespace
