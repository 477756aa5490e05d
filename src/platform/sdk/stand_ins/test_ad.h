#pragma once

#include "engine/async/task.h"

class GameObject;

/// What the desktop shows where a phone would show an advertisement.
namespace TestAd {

inline constexpr char kNoFillError[] = "No fill";
inline constexpr char kShowError[] = "The test ad could not be shown";

enum class Kind { Interstitial, Rewarded };

/// Covers the screen with a countdown, at any time scale, until the player leaves; true when it had run out.
Task<bool> PlayVideo(Kind kind);

/// A strip along the bottom edge that lets the pointer through.
GameObject& CreateBanner();

}  // namespace TestAd
