/*
 * Makes a genuine save by playing a level, keeps a copy of it aside, and damages chosen files
 * before each launch of the game. A launch must log a complaint for each damaged file that has
 * one, and lose nothing that was stored in the others. Each launch begins with Restore, because
 * the game writes to the same folder and would carry one case's effects into the next.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "abuse/long_form.h"
#include "foundation/storage/binary_format.h"
#include "platform/files.h"
#include "scenarios/scenario_test.h"

namespace fs = std::filesystem;

namespace {

constexpr char kPrefs[] = "prefs.json";
constexpr char kPrefsCopy[] = "prefs.json.bak";
constexpr char kRecords[] = "files/level_data_list.vusk_binary";
constexpr char kCoins[] = "game.coins";

/// Each saved file, and words that the log has when it is unreadable.
const std::map<std::string, std::string> kComplaints{
    {kPrefs, "preferences are damaged"},
    {kPrefsCopy, ""},  // only read in place of a damaged original
    {"test_store.json", "cannot read its receipts"},
    {kRecords, "level records are unreadable"},
    {"files/activeMissions.vusk_binary", "activeMissions are unreadable"},
    {"files/potentialMissions.vusk_binary", "potentialMissions are unreadable"},
    {"files/CachedConfigSettings.json", "damaged cached config"},
    {"files/StickyConfigValues.json", "damaged sticky config"},
    {"files/levels_main.json", "The sheet 'main'"},
};

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void FillWithNoise(const fs::path& file) {
    std::string noise(fs::file_size(file), '\0');
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::ranges::generate(noise, std::minstd_rand(7));
    Files::WriteAtomically(file, noise);
}

// The file stays well formed in its own format and only its content is wrong, so reading gets past
// the parser and fails on the values.
void GiveWrongType(const fs::path& file) {
    const Json numbers = {1, 2, 3};
    Files::WriteAtomically(
        file, file.extension() == ".vusk_binary" ? BinaryFormat::Encode(numbers) : numbers.dump());
}

void ReplaceByFolder(const fs::path& file) {
    fs::remove(file);
    // The inner folder keeps the outer one from being empty, so it can be neither replaced by a
    // plain file nor removed by a simple delete.
    fs::create_directories(file / "inside");
}

// Truncated keeps the first half. If the levels take N bytes, the cached sheet has about 3N, and
// its half of 1.5N ends inside the leading comment of 2N.
const Damage kDamages[] = {
    {"Truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"Emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"Noise", FillWithNoise},
    {"WrongType", GiveWrongType},
    {"Folder", ReplaceByFolder},
};

/// A player who has won level 3, with every file that the game saves.
class SoundSave : public ScenarioTest {
protected:
    void SetUp() override {
        SkipTutorial(3);
        SetPrefs({{kCoins, 777}});
        folder.Write("data/test_store.json", R"(["a_receipt"])");
        folder.Write("data/files/CachedConfigSettings.json", R"({"version": "0.1", "propSettings": {}})");
        // The cached sheet begins with a long comment, so that half of it holds no level.
        folder.Write("data/files/levels_main.json", std::string(levels.size() * 2, '#') + "\n" + levels);
        config["ui_enabled"] = false;
        Play("wait 0.5 \n swipe up \n wait 3");
        // Only the run that makes the save goes without the interface; the later launches look for
        // its buttons and screens.
        config.erase("ui_enabled");
        // Read back after the run rather than assumed to be 777, since playing may change the
        // amount.
        coins = Pref(kCoins);
        fs::copy(data, sound, fs::copy_options::recursive);
    }

    void Restore() const {
        // The whole folder goes first, so that folders put in place of files, and files written by
        // the last launch, do not survive.
        fs::remove_all(data);
        fs::copy(sound, data, fs::copy_options::recursive);
    }

    const fs::path data = folder.Path() / "data";
    const fs::path sound = folder.Path() / "sound";
    Json coins;
};

class DamagedSaves : public SoundSave, public testing::WithParamInterface<Damage> {
protected:
    void LaunchWithDamaged(const std::set<std::string>& files) {
        SCOPED_TRACE(testing::PrintToString(files));
        Restore();
        for (const std::string& file : files) GetParam().apply(data / file);
        // With both copies of the preferences gone the progress is lost too, and the game opens in
        // a level, where MenuBtn is, instead of the lobby.
        const bool startsAfresh = files.contains(kPrefs) && files.contains(kPrefsCopy);
        const Launch run = startsAfresh   ? Play("until MenuBtn")
                           : IsLongForm() ? Play({Piece::kReachLobby, Piece::kStartLevel})
                                          : Play("until LobbyCanvas");

        for (const std::string& file : files) EXPECT_THAT(run.log, HasSubstr(kComplaints.at(file))) << file;
        // One good copy of the preferences is enough to keep the coins.
        if (!startsAfresh) EXPECT_EQ(Pref(kCoins), coins);
        if (!files.contains(kRecords)) EXPECT_EQ(SavedStars(), 3);
    }

    // Needs a readable records file, so it is called only when that file was left undamaged.
    int SavedStars() const {
        int stars = 0;
        for (const Json& record : BinaryFormat::Decode(Files::Read(data / kRecords).value()))
            stars += record.at("StarsCollected").get<int>();
        return stars;
    }
};

TEST_P(DamagedSaves, AreReportedAndCostNothingElse) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(sound)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(sound));
    }
    // The files are found on disk, so a newly saved file fails here until it gets an entry in
    // kComplaints.
    ASSERT_EQ(files.size(), kComplaints.size()) << testing::PrintToString(files);

    if (IsLongForm()) {
        for (const std::string& file : files) LaunchWithDamaged({file});
        // The only pair tested by itself, as the copy matters only when the original is damaged.
        LaunchWithDamaged({kPrefs, kPrefsCopy});
        LaunchWithDamaged(files);
    }
    // Everything is damaged except the copy of the preferences, from which the coins must still
    // come back. Both forms run this case.
    files.erase(kPrefsCopy);
    LaunchWithDamaged(files);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaves, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

using OddSaves = SoundSave;

TEST_F(OddSaves, PreferencesOfAnotherKindOrOutOfRangeStillLetTheGameStart) {
    // The first is text whose number fits in 64 bits but not in 32; the second is below zero.
    std::vector<Json> oddValues = {"9000000000000000000", -7};
    if (IsLongForm())
        oddValues.insert(oddValues.end(), {1'000'000'000, -1'000'000'000, 0.5, "", "text", "-1"});
    for (const Json& odd : oddValues) {
        SCOPED_TRACE(odd.dump());
        Restore();
        Json prefs = Json::parse(Files::Read(data / kPrefs).value());
        // Replaces each value and keeps its key, so the file parses and every preference is found
        // with an odd value.
        for (Json& value : prefs) value = odd;
        SetPrefs(prefs);
        // Asks only that some buttons are there after two seconds, since no progress can be
        // expected from such values.
        EXPECT_THAT(Play("wait 2").end.buttons, Not(testing::IsEmpty()));
    }
}

}  // namespace
