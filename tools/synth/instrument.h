#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Synth {

inline constexpr int kSampleRate = 32000;

/// Mono, at `kSampleRate`, with full scale at 1.
using Samples = std::vector<float>;

/// How one note sounds. Times are seconds, and a decay is the time to fall to 1/e, 0 meaning never.
struct Instrument {
    struct Partial {
        /// Multiple of the note's frequency.
        float ratio = 1;
        float gain = 1;
        float decay = 0;
    };

    /// Sine waves; in a recipe each is [ratio, gain, decay].
    std::vector<Partial> partials;
    /// Gain of a band of noise around the note's frequency.
    float noise = 0;
    /// Higher is narrower.
    float noiseFocus = 1;
    float attack = 0.003f;
    float decay = 0;
    /// The fade after the note's end.
    float release = 0.03f;
    /// Semitones that the pitch moves by, most of the way within `slideTime`.
    float slide = 0;
    float slideTime = 0.1f;
    /// Depth in semitones, and wobbles per second.
    float vibrato = 0;
    float vibratoRate = 6;

    /// Throws for a member of the wrong type.
    static Instrument From(const Json& description);

    /// One note held that long, with its release.
    Samples Play(float hertz, float seconds) const;
};

}  // namespace Synth
