/*
 * Builds a note sample by sample from sine partials and a band of noise that follow the same
 * bending pitch. Each partial has its own decay, and the sum is then shaped by the attack, the
 * overall decay and the release. The noise generator starts from a fixed seed for each note, so
 * equal notes come out identical.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Anything higher would fold back as a false tone.
constexpr double kHighestHertz = 0.45 * kSampleRate;

double Fall(double time, double decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

/// White noise through a state-variable band-pass, whose centre may move from sample to sample.
class NoiseBand {
public:
    double Next(double hertz, double focus) {
        const double white = static_cast<double>(random_()) / std::minstd_rand::max() * 2 - 1;
        // Half a turn times hertz over the sample rate, the usual tangent warping for this filter.
        // The cap keeps the angle below a quarter turn, where the tangent has its pole.
        const double gain = std::tan(kTurn / 2 * std::min(hertz, kHighestHertz) / kSampleRate);
        const double band = (gain * (white - low_) + band_) / (1 + gain * (gain + 1 / focus));
        // `band_` and `low_` are the states of the two integrators and carry over to the next
        // sample, so calls must follow in time order.
        band_ = 2 * band - band_;
        low_ += 2 * gain * band;
        // A narrow or low band lets less through; this keeps every band about as loud as a sine.
        return band / std::sqrt(gain * focus);
    }

private:
    std::minstd_rand random_{12345};
    double band_ = 0;
    double low_ = 0;
};

}  // namespace

Instrument Instrument::From(const Json& description) {
    Instrument instrument;
    for (const Json& partial : description.value("partials", Json::array())) {
        instrument.partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
    }
    // A missing key leaves the member's default in place.
    const auto read = [&](const char* key, float& member) { member = description.value(key, member); };
    read("noise", instrument.noise);
    read("noiseFocus", instrument.noiseFocus);
    read("attack", instrument.attack);
    read("decay", instrument.decay);
    read("release", instrument.release);
    read("slide", instrument.slide);
    read("slideTime", instrument.slideTime);
    read("vibrato", instrument.vibrato);
    read("vibratoRate", instrument.vibratoRate);
    return instrument;
}

Samples Instrument::Play(float hertz, float seconds) const {
    // The release comes on top of the held time: 0.5 s with a release of 0.03 s gives about 16,960
    // samples.
    Samples samples(static_cast<std::size_t>((seconds + release) * kSampleRate));
    NoiseBand band;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double bend =
            slide * (1 - Fall(time, slideTime)) + vibrato * std::sin(kTurn * vibratoRate * time);
        // The bend is in semitones, so a slide of 12 ends an octave up, taking 440 Hz towards 880
        // Hz. After `slideTime` about 63% of the way is done.
        const double frequency = hertz * std::exp2(bend / 12);

        double value = noise > 0 ? noise * band.Next(frequency, noiseFocus) : 0;
        for (const Partial& partial : partials) {
            if (frequency * partial.ratio > kHighestHertz) continue;
            value += partial.gain * Fall(time, partial.decay) * std::sin(phase * partial.ratio);
        }
        // Adding up the phase keeps the wave continuous while the frequency changes; a sine of
        // frequency times time would jump.
        phase += kTurn * frequency / kSampleRate;

        const double fadeIn = std::min(time / attack, 1.0);
        // Stays at 1 until the note's end, then falls to 0. Being squared below, it is down to a
        // quarter halfway through the release.
        const double fadeOut = std::clamp(1 - (time - seconds) / release, 0.0, 1.0);
        samples[i] = static_cast<float>(value * fadeIn * Fall(time, decay) * fadeOut * fadeOut);
    }
    return samples;
}

}  // namespace Synth
