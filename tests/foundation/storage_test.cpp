/*
 * Checks that stored data is either read back whole or reported as broken, whatever happens during
 * or after a save. The storage tests cover file names, missing and damaged files, killed saves,
 * and saves still waiting on the worker when a later change, a wipe or the quit comes. The
 * persisted object tests build on this with changes in quick succession and from two threads. The
 * last test covers the strict reading of JSON members and primitives.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

#include "foundation/foundation_test.h"
#include "foundation/storage/j_object_extensions.h"
#include "foundation/storage/persisted_object.h"
#include "foundation/storage/serialization_utils.h"
#include "foundation/storage/storage_utils.h"
#include "platform/files.h"

using namespace StorageUtils;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

using StorageTest = FoundationTest;
using PersistedObjectTest = AppTest;
using Numbers = std::vector<int>;

// The set sorts the names, so callers can compare them in order although the directory is listed
// in none. Folders are included, but not what is in them.
std::set<std::string> DataFiles() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataPath()))
        names.insert(entry.path().filename());
    return names;
}

/// The kernel kills the process when the save has written that many bytes.
void DieWhileSaving(rlim_t bytes) {
    // The death is intended, so it should not leave a core file behind.
    const rlimit noCore{0, 0};
    const rlimit fileSize{bytes, bytes};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &fileSize);
    // A thousand numbers take more than the largest limit tried, 1000 bytes. If the save did fit,
    // this would return and the expected death would not happen.
    SaveBinary(Numbers(1000, 9), "progress");
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
    // The s suffix keeps the text beyond the NUL, which a plain literal would lose. Slashes and
    // the NUL each become an underscore. The longer text is saved first to show that the shorter
    // one leaves no tail of it.
    SaveStringSync("long text", "../a//b\0c"s);
    SaveStringSync("short", "../a//b\0c"s);
    EXPECT_THAT(DataFiles(), ElementsAre(".._a__b_c.json"));
    EXPECT_EQ(LoadStringSync(".._a__b_c"), "short");
}

TEST_F(StorageTest, MissingFilesGiveDefaultsAndBrokenOnesThrow) {
    EXPECT_EQ(LoadStringSync("none"), std::nullopt);
    EXPECT_EQ(LoadObjectSync("none", Numbers{1}), Numbers{1});
    EXPECT_EQ(LoadObject("none", Numbers{2}).Result(), Numbers{2});
    EXPECT_EQ(LoadBinary<Numbers>("none"), std::nullopt);
    EXPECT_EQ(KeepAside("none", kJsonExtension), std::nullopt);
    DeleteObjectSync("none");

    SaveStringSync("[1,", "broken");
    // A broken file throws and does not give the default, or it would look like a missing one and
    // the next save would replace it.
    EXPECT_ANY_THROW(LoadObjectSync<Numbers>("broken"));
    // This load finishes later, so its exception waits in the task until Result is called.
    const Task<Numbers> load = LoadObject<Numbers>("broken", {}, true);
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_ANY_THROW(load.Result());
}

TEST_F(StorageTest, InterruptedSaveLeavesTheOldFile) {
    SaveBinary(Numbers{1, 2, 3}, "progress");
    for (const rlim_t bytes : {0, 1, 500, 1000}) {
        // The save runs in a child process, so the limits and the signal do not touch the test
        // itself, but both see the same files.
        EXPECT_EXIT(DieWhileSaving(bytes), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(LoadBinary<Numbers>("progress"), (Numbers{1, 2, 3}));
    }
}

TEST_F(StorageTest, DamagedBinaryFilesThrowAndCanBeKeptAside) {
    const Json value = {
        {"name", "é"}, {"stars", {1, -300, 70000}}, {"time", 0.1}, {"done", true}, {"best", nullptr}};
    SaveBinary(value, "data");
    EXPECT_EQ(LoadBinaryDocument("data"), value);
    // The file is sound here, but its content is not a list of numbers.
    EXPECT_ANY_THROW(LoadBinary<Numbers>("data"));

    const std::string path = GetFilename("data", kBinaryExtension);
    const std::string sound = *Files::Read(path);
    std::vector<std::string> damaged = {
        sound + "x",
        "\x82\x02\x80",                                  // a later format version
        "\x82\x01\x9b\x0f\xff\xff\xff\xff\xff\xff\xff",  // an enormous array
        std::string(500'000, '\x81'),                    // nested arrays
        std::string(500'000, '\x7f'),                    // nested texts of unstated length
    };
    // Adds every shorter start of the sound file, from nothing to one byte short, so a cut at any
    // point has to be noticed. The deeply nested texts above must be refused by a limit, since
    // plain recursion would run out of stack and not throw.
    for (size_t length = 0; length < sound.size(); ++length) damaged.push_back(sound.substr(0, length));
    for (const std::string& bytes : damaged) {
        Files::WriteAtomically(path, bytes);
        EXPECT_ANY_THROW(LoadBinaryDocument("data")) << bytes.size() << " bytes";
    }

    const auto first = KeepAside("data", kBinaryExtension);
    SaveBinary(value, "data");
    // The second copy needs a new name, or it would overwrite the first. That one still holds the
    // last damaged bytes, the sound file less its final byte.
    EXPECT_NE(KeepAside("data", kBinaryExtension), first);
    EXPECT_EQ(Files::Read(*first), damaged.back());
}

TEST_F(StorageTest, SaveWaitingForTheWorkerCannotUndoALaterChange) {
    std::promise<void> release;
    // Blocks the worker until the promise is set, so the two saves below are certain to be still
    // waiting when the later save and the deletion are done.
    Worker::Submit([held = release.get_future().share()] { held.wait(); });
    SaveObject(Numbers{1}, "overwritten", false, true).Forget();
    SaveObject(Numbers{1}, "deleted").Forget();
    SaveObjectSync(Numbers{2}, "overwritten");
    DeleteObjectSync("deleted");
    // Released only after the newer changes. The older saves now get their turn and must not write
    // "[1]" or bring the deleted file back.
    release.set_value();
    RunFrames();

    EXPECT_EQ(LoadStringSync("overwritten"), "[2]");
    EXPECT_EQ(LoadStringSync("deleted"), std::nullopt);
}

TEST_F(StorageTest, SaveUnderWaySurvivesTheQuit) {
    const std::string path = GetFilename("late");
    SaveObject(Numbers{1}, "late", true, true).Forget();
    // No frame runs between the save and the quit, so the quit itself has to see the write
    // through.
    Quit();
    EXPECT_EQ(Files::Read(path), "[\n  1\n]");
}

TEST_F(StorageTest, WipeKeepsTheConfigurationUnlessAsked) {
    for (const char* name : {"CachedConfigSettings", "StickyConfigValues", "other"})
        SaveStringSync("{}", name);
    // Still pending when the wipe comes, so its file must not appear afterwards. The frames run
    // below give it the chance.
    SaveObject(Numbers{1}, "pending", false, true).Forget();
    // A file inside a folder, to show that both kinds of wipe leave folders alone.
    folder.Write("data/files/folder/inner", "");

    DeleteAllPersistentDataPathFiles(false);
    RunFrames();
    EXPECT_THAT(DataFiles(), ElementsAre("CachedConfigSettings.json", "StickyConfigValues.json", "folder"));
    DeleteAllPersistentDataPathFiles(true);
    EXPECT_THAT(DataFiles(), ElementsAre("folder"));
}

TEST_F(PersistedObjectTest, BrokenFileIsReportedAndTheNewestChangeIsSaved) {
    StartGame();
    SaveStringSync("{broken", "scores");
    PersistedObject<Numbers> scores("scores", [] { return Numbers{0}; });
    scores.StartLoad();
    EXPECT_EQ(FailureOf([&] { scores.StartLoad(); }),
              "Load of PersistedObject 'scores' as already started once");

    // The broken file gives the initial list of 0, and three quick changes follow. The file must
    // end up with the last state, 0 to 3, and not one in between.
    for (const int score : {1, 2, 3}) scores.ModifyValue([score](Numbers& list) { list.push_back(score); });
    RunFrames(2);
    EXPECT_THAT(EventsNamed("ex."), ElementsAre("ex.persisted_object.scores.load"));

    PersistedObject<Numbers> again("scores", [] { return Numbers{9}; });
    again.StartLoad();
    EXPECT_THAT(again.UnsafeReadOnlyValue(), ElementsAre(0, 1, 2, 3));
    again.StartSave();
    // Clear comes while the save just started may still be under way. It has to win: the file is
    // gone and the value is the initial 9 again.
    again.Clear();
    RunFrames(2);
    EXPECT_THAT(again.UnsafeReadOnlyValue(), ElementsAre(9));
    EXPECT_EQ(LoadStringSync("scores"), std::nullopt);
}

TEST_F(PersistedObjectTest, ChangesFromSeveralThreadsAreAllSavedAfterTheObjectHasGone) {
    StartGame();
    {
        PersistedObject<int> count("count", [] { return 0; });
        count.StartLoad();
        const auto addTen = [&count] {
            for (int i = 0; i < 10; ++i) count.ModifyValue([](int& value) { ++value; });
        };
        // Declared after `count`, so it is destroyed first and joins its thread while the object
        // still exists.
        const std::jthread other(addTen);
        addTen();
    }
    RunFrames(3);
    // Two threads add ten each. Fewer than 20 would mean that a change was lost between them or
    // when the object went.
    EXPECT_EQ(LoadStringSync("count"), "20");
}

TEST(SerializationTest, MembersAndPrimitivesAreReadStrictly) {
    const Json document = {{"sticky", false}, {"none", nullptr}, {"values", {1, 2}}};
    EXPECT_TRUE(JObjectExtensions::GetValueOrDefault(document, "Sticky", true));
    // A member that is present but null throws, since the default stands in only for a missing
    // one. The line above also shows that the case of the name does not matter.
    EXPECT_ANY_THROW(JObjectExtensions::GetValueOrDefault(document, "none", true));
    EXPECT_EQ(JObjectExtensions::GetValuesOrDefault<int>(document, "values"), (Numbers{1, 2}));

    using SerializationUtils::ParsePrimitive;
    EXPECT_EQ(ParsePrimitive<std::optional<int>>(std::nullopt), std::nullopt);
    EXPECT_EQ(ParsePrimitive<std::optional<double>>("1.5"), 1.5);
    EXPECT_EQ(ParsePrimitive<char>("x"), 'x');
    EXPECT_FALSE(ParsePrimitive<bool>("false"));
    EXPECT_ANY_THROW(ParsePrimitive<int>(std::nullopt));
    EXPECT_ANY_THROW(ParsePrimitive<int>("1.5"));
    EXPECT_EQ(FailureOf([] { ParsePrimitive<Numbers>("1"); }),
              "Type vector is not supported for deserialization");
}

}  // namespace
