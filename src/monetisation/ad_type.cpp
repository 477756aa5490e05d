/*
 * Turns ad enum values into names by using their numbers as table indexes. Each table must
 * therefore follow its enum's order without gaps, and a new enumerator needs its name at the
 * matching index.
 */
#include "monetisation/ad_type.h"

const char* ToString(AdType type) {
    constexpr const char* kNames[] = {"None", "Banner", "VideoInterstitial", "VideoRewarded", "Native"};
    return kNames[static_cast<int>(type)];
}

const char* ToString(ShowResult result) {
    constexpr const char* kNames[] = {"Skipped", "Finished", "Failed"};
    return kNames[static_cast<int>(result)];
}

const char* ToString(AdPlacement placement) {
    constexpr const char* kNames[] = {
        "None",    "Regular", "Single",        "RoundRobin",      "Backfill",     "Alt",
        "QD_Head", "AL_Head", "MediationRoot", "MediationRoot_B", "MediationSub", "MediationSub_B"};
    return kNames[static_cast<int>(placement)];
}
