/*
 * Checks that saved preferences survive restarts, damage and failed writes. Three kinds of file
 * lie side by side: prefs.json, its last good copy with ".bak" added, and damaged files kept aside
 * as ".damaged", ".damaged2" and so on. Set calls change only memory; Flush or a background save
 * brings the values to prefs.json and the copy. Tests write damage straight into these files, and
 * Preferences::Open then reads and mends them as a restart would.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>

#include "disk_calls.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "support/app_test.h"

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    // Reads the file itself and not the values in memory, so it shows what a restart would find. A
    // missing file counts as empty; a broken one throws and fails the test.
    Json OnDisk() const { return Json::parse(Files::Read(file).value_or("{}")); }

    const fs::path file = options.dataDir / "prefs.json";
};

TEST_F(PreferencesTest, KeepsEachKindOverARestart) {
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetFloat("whole float", 2);
    Preferences::SetFloat("half", 3.5f);
    // Beyond the largest int, 2147483647, so GetInt below gives its fallback.
    Preferences::SetFloat("too large", 3e9f);
    Preferences::SetString("text", "h\xc3\xa9llo");
    Preferences::Flush();
    // Stands for the restart: from here on the values come from the file.
    Preferences::Open(file);

    // The file holds the short form 0.1 and not 0.10000000149, which is the float's value as a
    // double.
    EXPECT_EQ(OnDisk()["float"], 0.1);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "h\xc3\xa9llo");
    // A float reads as an int only if it is whole and in range: 2 does, while 3.5 and 3e9 give the
    // fallback.
    EXPECT_EQ(Preferences::GetInt("whole float", 9), 2);
    EXPECT_EQ(Preferences::GetInt("half", 9), 9);
    EXPECT_EQ(Preferences::GetInt("too large", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
    EXPECT_EQ(Preferences::GetString("int", "other kind"), "other kind");
}

TEST_F(PreferencesTest, WritesWithinASecondOnFocusLossAndAtQuit) {
    Preferences::SetInt("coins", 1);
    // Lets a second of frames pass, within which the background save must have started.
    for (int frame = 0; frame < 60; ++frame) Engine::RunFrame();
    Preferences::Open(file);  // waits for the background write, and flushes nothing itself
    EXPECT_EQ(OnDisk()["coins"], 1);

    Preferences::SetInt("coins", 2);
    Engine::SetFocused(false);
    // No frame runs in between, so losing the focus must save before SetFocused returns.
    EXPECT_EQ(OnDisk()["coins"], 2);

    Preferences::SetInt("coins", 3);
    Quit();
    EXPECT_EQ(OnDisk()["coins"], 3);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndItsLastGoodCopyUsed) {
    Preferences::SetInt("coins", 40);
    Preferences::Flush();
    // A file cut short, brackets nested deep enough to exhaust the stack of a recursive parser,
    // and an empty file.
    for (const std::string& damage :
         {std::string("{\"coins\": 4"), std::string(100000, '['), std::string()}) {
        Files::WriteAtomically(file, damage);
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("coins"), 40);
        // Open has also put the good values back into the file, without a Flush.
        EXPECT_EQ(OnDisk()["coins"], 40);
    }
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"coins\": 4");
    // Each damaged file gets a name of its own, so the third does not replace the first.
    EXPECT_EQ(Files::Read(file.string() + ".damaged3"), "");
}

TEST_F(PreferencesTest, AValueOfAnotherKindDamagesTheFileAndTheLastGoodCopyIsUsed) {
    Preferences::SetInt("game.coins", 4956);
    Preferences::Flush();
    std::vector<std::string> log;
    Log::OnMessage().Subscribe(*this, [&log](Log::Level, const std::string& line) { log.push_back(line); });
    int damagedFiles = 0;
    // All four are valid JSON, but of kinds that no preference can have.
    for (const char* odd : {"[5]", R"({"coins": 5})", "true", "null"}) {
        SCOPED_TRACE(odd);
        log.clear();
        // Doubled braces stand for single ones in fmt, so for "[5]" the text is {"game.coins":
        // [5], "level": 7}.
        const std::string damage = fmt::format(R"({{"game.coins": {}, "level": 7}})", odd);
        Files::WriteAtomically(file, damage);
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("game.coins"), 4956);
        // With a good copy at hand the copy is used as a whole: the level beside the odd value is
        // not merged in.
        EXPECT_NE(Preferences::GetInt("level"), 7);
        EXPECT_EQ(log.size(), 1);

        // A save after the restore must keep the coins in both files and not just write the new
        // level.
        Preferences::SetInt("level", 3);
        Preferences::Flush();
        EXPECT_EQ(OnDisk()["game.coins"], 4956);
        EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()).value("game.coins", 0), 4956);
        // The first file kept aside has no number, and the next ones count from 2.
        const std::string keptAs = ++damagedFiles == 1 ? ".damaged" : fmt::format(".damaged{}", damagedFiles);
        EXPECT_EQ(Files::Read(file.string() + keptAs), damage);
    }
}

TEST_F(PreferencesTest, WithNoGoodCopyEveryValueThatReadsIsKept) {
    using testing::HasSubstr;
    std::vector<std::string> log;
    Log::OnMessage().Subscribe(*this, [&log](Log::Level, const std::string& line) { log.push_back(line); });
    const std::string withArray = R"({"game.coins": 4956, "level": 29, "lives": [5]})";
    // Earlier versions wrote a float that was not finite as a null, into both files.
    const std::string withNull = R"({"game.coins": 4956, "level": 29, "play_time": null})";
    const struct {
        std::string damaged;
        std::optional<std::string> copy;
    } cases[] = {{withArray, std::nullopt}, {withNull, withNull}, {withArray, "{"}, {"{", withArray}};
    // The cases are: no copy, a copy damaged in the same way, a copy that does not parse, and a
    // file that does not parse beside a copy that does. In the last one the values come from the
    // copy.
    int damagedFiles = 0;
    for (const auto& [damaged, copy] : cases) {
        SCOPED_TRACE(damaged + " beside " + copy.value_or("no copy"));
        log.clear();
        // The case before has left a good copy behind, which would be used in place of what this
        // case sets up.
        fs::remove(file.string() + ".bak");
        if (copy) Files::WriteAtomically(file.string() + ".bak", *copy);
        Files::WriteAtomically(file, damaged);
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("game.coins"), 4956);
        EXPECT_EQ(Preferences::GetInt("level"), 29);
        // The array and the null are dropped, so both keys give their fallback as if they had
        // never been set.
        EXPECT_EQ(Preferences::GetInt("lives", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("play_time", -1), -1);
        EXPECT_THAT(log, testing::Contains(HasSubstr("keeping the values that read")));
        const std::string keptAs = ++damagedFiles == 1 ? ".damaged" : fmt::format(".damaged{}", damagedFiles);
        EXPECT_EQ(Files::Read(file.string() + keptAs), damaged);

        // Already saved, for a game that ends before its first save.
        log.clear();
        Preferences::Open(file);
        // The second start finds sound files and has nothing to report, though no Flush has come
        // in between.
        EXPECT_THAT(log, testing::IsEmpty());
        EXPECT_EQ(Preferences::GetInt("game.coins"), 4956);
        const Json kept = {{"game.coins", 4956}, {"level", 29}};
        EXPECT_EQ(OnDisk(), kept);
        EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()), kept);
    }
}

TEST_F(PreferencesTest, AWholeNumberKeptAsTextReadsAsThatNumberAndIsSavedAsOne) {
    const std::pair<const char*, int> numbers[] = {
        {"4956", 4956}, {"-3", -3}, {"0", 0}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, number] : numbers) {
        SCOPED_TRACE(text);
        Preferences::SetString("n", text);
        // The order of these two reads matters: GetInt turns the text into a number, after which
        // GetString finds no text and gives its fallback.
        EXPECT_EQ(Preferences::GetInt("n", 9), number);
        EXPECT_EQ(Preferences::GetString("n", "kept as a number"), "kept as a number");
    }
    // Only text written just as the number itself would be counts as one. Blanks, a plus, leading
    // zeros, "-0", fractions and exponents do not, nor do the last two, which lie one beyond the
    // range of an int. Such text stays as it is.
    for (const char* text : {"", " 4956", "4956 ", "+4956", "04956", "-0", "4956x", "4.0", "1e3", "0x10",
                             "2147483648", "-2147483649"}) {
        SCOPED_TRACE(text);
        Preferences::SetString("n", text);
        EXPECT_EQ(Preferences::GetInt("n", 9), 9);
        EXPECT_EQ(Preferences::GetString("n"), text);
    }

    const Json sound = {{"game.coins", 4956}, {"level", 7}};
    Files::WriteAtomically(file.string() + ".bak", sound.dump());
    Files::WriteAtomically(file, R"({"game.coins": "4956", "level": 7})");
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("game.coins"), 4956);
    // Nothing has been set since Open, yet Flush must write the coins as a number into both files.
    Preferences::Flush();
    EXPECT_EQ(OnDisk(), sound);
    EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()), sound);
}

TEST_F(PreferencesTest, AValueThatDoesNotReadAsWhatIsAskedTakesTheCopysOrIsDropped) {
    std::vector<std::string> log;
    Log::OnMessage().Subscribe(*this, [&log](Log::Level, const std::string& line) { log.push_back(line); });
    // In the order in which the file keeps them.
    const Json sound = {{"coins", 4956}, {"level", 7}, {"since", "1799113900432"}, {"time", 2.5}};
    // Reads each key as one fixed kind: coins as an int, time as a float and since as a long. The
    // fallback -1 shows that no value was left.
    const auto ask = [](const std::string& key) -> Json {
        if (key == "coins") return Preferences::GetInt(key, -1);
        if (key == "time") return Preferences::GetFloat(key, -1);
        return Preferences::GetLong(key, -1);
    };
    // What the copy's values read as. It differs from the values above in "since", kept there as
    // text and read as a number.
    const std::map<std::string, Json> asked = {{"coins", 4956}, {"time", 2.5}, {"since", 1799113900432}};
    const struct {
        const char* key;
        Json odd;
    } cases[] = {{"coins", "4956abc"},  {"coins", " 4956 "}, {"coins", 3.5},    {"coins", 1e30},
                 {"coins", 3000000000}, {"time", "2.5abc"},  {"time", " 2.5 "}, {"since", "17991139abc"},
                 {"since", 3.5},        {"since", 1e30},     {"since", "3e5"}};
    for (const auto& [key, odd] : cases) {
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(fmt::format("{} = {}, {}", key, odd.dump(), withCopy ? "with a copy" : "alone"));
            log.clear();
            // Removing all three gives each case a fresh start, so that the file kept aside is
            // called ".damaged" every time.
            for (const char* ending : {"", ".bak", ".damaged"}) fs::remove(file.string() + ending);
            Json damaged = sound;
            damaged[key] = odd;
            Files::WriteAtomically(file, damaged.dump());
            if (withCopy) Files::WriteAtomically(file.string() + ".bak", sound.dump());
            Preferences::Open(file);

            // The file parses, so the odd value shows only against the kind that is asked for. The
            // copy's value takes its place, and without a copy the key is dropped.
            EXPECT_EQ(ask(key), withCopy ? asked.at(key) : Json(-1));
            EXPECT_EQ(ask(key), withCopy ? asked.at(key) : Json(-1)) << "settled at the first read";
            EXPECT_EQ(Preferences::GetInt("level"), 7);
            // The two reads above bring one message between them: the first has settled the value
            // for good.
            EXPECT_EQ(log.size(), 1) << testing::PrintToString(log);
            // The file is kept aside just as it was read, before the Flush below replaces it.
            EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged.dump());

            Preferences::Flush();
            Json saved = sound;
            // A dropped value goes from both files, so it cannot come back from the copy at the
            // next start.
            if (!withCopy) saved.erase(key);
            EXPECT_EQ(OnDisk(), saved);
            EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()), saved);
        }
    }

    // As the developer panel leaves it: a fresh start, whatever the copy holds.
    Files::WriteAtomically(file, "{}");
    Files::WriteAtomically(file.string() + ".bak", sound.dump());
    Preferences::Open(file);
    // An empty object is sound, so it is no reason to turn to the copy.
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
    Preferences::SetInt("level", 1);
    Preferences::Flush();
    // The save replaces the copy as well, so the old coins are gone from there too.
    EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()), Json({{"level", 1}}));
}

TEST_F(PreferencesTest, WhatCannotBeOfTheKindThatTheCopyHoldsIsMendedEvenWhereTheGameNeverAsks) {
    const Json copy = {{"coins", 4956}, {"id", "a1"}, {"level", 7}, {"since", "17991139"}, {"time", 2.5}};
    Files::WriteAtomically(file.string() + ".bak", copy.dump());
    // Each odd value but the level's, which is only newer, as when the game stopped between the two writes.
    Files::WriteAtomically(file,
                           R"({"coins": 3.5, "id": 5, "level": "8", "since": "17991139abc", "time": "x"})");
    Preferences::Open(file);
    // No value has been asked for by now, so Open must have compared the file with the copy by
    // itself.
    Preferences::Flush();
    // "8" stays because it reads as a whole number, as the copy's 7 is one. The other four cannot
    // be of the copy's kind: 3.5 is no int, 5 no text, and neither "17991139abc" nor "x" a number.
    const Json mended = {{"coins", 4956}, {"id", "a1"}, {"level", "8"}, {"since", "17991139"}, {"time", 2.5}};
    EXPECT_EQ(OnDisk(), mended);
    EXPECT_EQ(Json::parse(Files::Read(file.string() + ".bak").value()), mended);
    EXPECT_EQ(Preferences::GetInt("level"), 8);
}

TEST_F(PreferencesTest, SavesAndRestoresReachTheDiskWithTheirFolder) {
    using testing::ElementsAre;
    using testing::StartsWith;
    Preferences::SetInt("coins", 1);
    const DiskCallLog log(options.dataDir);
    Preferences::Flush();
    // The file is complete on the disk, rename included, before the copy is touched. If the
    // process stops at any point, one of the two is still whole.
    EXPECT_THAT(log.Take(),
                ElementsAre(StartsWith("sync prefs.json.tmp-"), "rename prefs.json", "sync .",
                            StartsWith("sync prefs.json.bak.tmp-"), "rename prefs.json.bak", "sync ."));

    Files::WriteAtomically(file, "{");
    // Drops the calls made by the test's own write, so that only those of Open are compared.
    log.Take();
    Preferences::Open(file);
    // The log names a rename by its target. The damaged file moves aside and another takes its
    // place, one flush of the folder covers both renames, and only then is the copy written anew.
    EXPECT_THAT(log.Take(),
                ElementsAre("rename prefs.json.damaged", "rename prefs.json", "sync .",
                            StartsWith("sync prefs.json.bak.tmp-"), "rename prefs.json.bak", "sync ."));
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheCopyDoesNotFailEverySave) {
    // No copy can be written over a folder, but the main file can still be saved, so the failure
    // must stay with the copy.
    fs::create_directory(file.string() + ".bak");
    Preferences::Open(file);
    Preferences::SetInt("coins", 3);
    EXPECT_NO_THROW(Preferences::Flush());
}

TEST_F(PreferencesTest, OneUnusableValueCostsNoOther) {
    // JSON has no form for NaN, and the two bytes below are no valid UTF-8. Neither may keep the
    // coins from being saved.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetString("bytes", "\xff\xfe");
    Preferences::SetInt("coins", 5);
    Preferences::Flush();
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("nan"));
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndMadeUpFor) {
    // A folder in the file's place makes the final rename fail.
    fs::create_directory(file);
    Preferences::SetInt("coins", 8);
    // The background save fails during these frames without an exception; only the explicit Flush
    // throws to its caller.
    for (int frame = 0; frame < 60; ++frame) Engine::RunFrame();
    EXPECT_THROW(Preferences::Flush(), std::system_error);

    fs::remove(file);
    // Nothing is set again, so the value must still count as unsaved after the failures.
    Preferences::Flush();
    EXPECT_EQ(OnDisk()["coins"], 8);
    // The failed attempts must not leave their temporary files behind.
    for (const auto& entry : fs::directory_iterator(options.dataDir)) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".tmp")));
    }
}

}  // namespace
