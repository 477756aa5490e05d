/*
 * Converts a level record to and from a flat JSON object. Both functions must use the same keys,
 * and a key added to the reader makes stored records without it fail to load.
 */
#include "gameplay/level_data.h"

void to_json(Json& json, const LevelData& record) {
    json = {{"PrettyLevelNum", record.PrettyLevelNum},     {"StarsCollected", record.StarsCollected},
            {"DotsCollected", record.DotsCollected},       {"MaxDotsInLevel", record.MaxDotsInLevel},
            {"AllDotsCollected", record.AllDotsCollected}, {"RewardClaimed", record.RewardClaimed}};
}

void from_json(const Json& json, LevelData& record) {
    // Fields are filled in turn, so a throw leaves the earlier ones already overwritten.
    json.at("PrettyLevelNum").get_to(record.PrettyLevelNum);
    json.at("StarsCollected").get_to(record.StarsCollected);
    json.at("DotsCollected").get_to(record.DotsCollected);
    json.at("MaxDotsInLevel").get_to(record.MaxDotsInLevel);
    json.at("AllDotsCollected").get_to(record.AllDotsCollected);
    json.at("RewardClaimed").get_to(record.RewardClaimed);
}
