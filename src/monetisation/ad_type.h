#pragma once

enum class AdType { None = 0, Banner = 1, VideoInterstitial = 2, VideoRewarded = 3, Native = 4 };

/// Callers take `Failed` for "no ad" and go on.
enum class ShowResult { Skipped = 0, Finished = 1, Failed = 2 };

/// The role of an ad system in a chain, which also picks its interstitial ad unit.
enum class AdPlacement {
    None = 0,
    Regular = 1,
    Single = 2,
    RoundRobin = 3,
    Backfill = 4,
    Alt = 5,
    QD_Head = 6,
    AL_Head = 7,
    MediationRoot = 8,
    MediationRoot_B = 9,
    MediationSub = 10,
    MediationSub_B = 11,
};

const char* ToString(AdType type);
const char* ToString(ShowResult result);
const char* ToString(AdPlacement placement);

inline bool IsVideo(AdType type) {
    return type == AdType::VideoInterstitial || type == AdType::VideoRewarded;
}
