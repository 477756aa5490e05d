#pragma once

/// How the player pays for an offer.
enum class MetaButtonMode {
    /// It is free.
    TextOnly,
    /// By watching a rewarded video.
    Ad,
    Coin,
};
