#pragma once

#include <string>
#include <vector>

namespace Synth {

struct Note {
    float hertz = 0;
    /// In steps.
    int start = 0;
    int length = 1;
};

struct Score {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads one word per step: a note ("F#4", "Bb2"), a chord ("C4+E4"), "-" to hold the last one or "." for a
/// rest. "|" is only for the eye. Throws for any other word.
Score ParseScore(const std::string& text);

}  // namespace Synth
