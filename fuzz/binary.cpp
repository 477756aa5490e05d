// A binary data file, read as level records and as missions. What is accepted must survive the next save.

#include <vector>

#include "foundation/storage/binary_format.h"
#include "fuzz.h"
#include "gameplay/level_data.h"
#include "running_game.h"
#include "screens/missions/mission_kinds.h"

namespace {

// Takes the way through the encoded bytes. Both callers use it outside Accepts, so that an
// exception here does not pass for a refused input.
Json SavedAndLoaded(const Json& value) {
    return BinaryFormat::Decode(BinaryFormat::Encode(value));
}

void ReadAsRecords(const Json& document) {
    std::vector<LevelData> records;
    if (!Accepts([&] { document.get_to(records); })) return;
    Require(SavedAndLoaded(records).get<std::vector<LevelData>>() == records);
}

void ReadAsMission(const Json& entry) {
    MissionPtr mission;
    if (!Accepts([&] { mission = MissionFromJson(entry); })) return;
    Require(!mission->Description().empty());
    // Progress is made before saving, so that the round trip covers a mission that has been played
    // and not just the one read.
    mission->OneProgressMade();
    Require(mission->Value() >= 0 && mission->Value() <= 1);
    for (const MissionPtr& saved : {mission, mission->GetNextMission()}) {
        // There may be no next mission. The JSON forms are compared, as the missions themselves
        // are held through pointers.
        if (saved) Require(MissionFromJson(SavedAndLoaded(saved->ToJson()))->ToJson() == saved->ToJson());
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    EnsureGameIsRunning();
    Json document;
    if (!Accepts([&] { document = BinaryFormat::Decode(input); })) return;
    // Both readings are tried, whatever the first one makes of the document.
    ReadAsRecords(document);
    for (const Json& entry : document) ReadAsMission(entry);
}
