#pragma once

enum class AdType { None = 0, Banner = 1, VideoInterstitial = 2, VideoRewarded = 3, Native = 4 };
