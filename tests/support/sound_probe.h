#pragma once

#include <string>
#include <vector>

/// Makes test tones and measures what the loopback output plays.
namespace SoundProbe {

/// A mono WAV file of a sine that glides from one frequency to another.
std::string Tone(double seconds, double fromHz, double toHz);

struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    /// Of the left channel, from its zero crossings.
    double Hertz() const;
};

/// Runs frames, taking each one's samples from the loopback output.
Recording Listen(double seconds);

/// The root mean square.
double Loudness(const std::vector<float>& samples);

}  // namespace SoundProbe
