#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "synth/score.h"

namespace Synth {
namespace {

// Leaves room for several sounds at once.
constexpr float kHighestPeak = 0.7f;

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void MixIn(Samples& mix, const Samples& sound, std::size_t at, float gain) {
    mix.resize(std::max(mix.size(), at + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[at + i] += sound[i] * gain;
}

std::string NotesOf(const Json& voice) {
    const Json& notes = voice.at("notes");
    if (notes.is_string()) return notes;
    std::string joined;
    for (const Json& line : notes) joined += line.get<std::string>() + ' ';
    return joined;
}

/// In a loop of `loopSteps` the voice repeats until the loop is full.
void AddVoice(Samples& mix, const Json& voice, const Json& instruments, double stepSec, int loopSteps) {
    Json description =
        voice.contains("instrument") ? instruments.at(voice["instrument"].get<std::string>()) : voice;
    description.update(voice);
    const Instrument instrument = Instrument::From(description);
    const Score score = ParseScore(NotesOf(voice));
    if (score.steps == 0 || loopSteps % score.steps != 0) {
        throw std::invalid_argument("a voice of " + std::to_string(score.steps) + " steps does not fit");
    }

    std::map<std::pair<float, int>, Samples> played;
    for (int offset = 0; offset < std::max(loopSteps, 1); offset += score.steps) {
        for (const Note& note : score.notes) {
            Samples& sound = played[{note.hertz, note.length}];
            if (sound.empty()) sound = instrument.Play(note.hertz, static_cast<float>(note.length * stepSec));
            MixIn(mix, sound, SampleAt(voice.value("at", 0.0) + (offset + note.start) * stepSec),
                  voice.value("gain", 1.0f));
        }
    }
}

/// A handful of ever softer reflections at uneven distances, dulled as a wall would dull them.
void AddRoom(Samples& mix, float amount) {
    Samples dulled = mix;
    for (std::size_t i = 1; i < dulled.size(); ++i) dulled[i] = 0.3f * dulled[i] + 0.7f * dulled[i - 1];
    for (const double delaySec : {0.043, 0.079, 0.127, 0.181, 0.251, 0.337, 0.431}) {
        MixIn(mix, dulled, SampleAt(delaySec), amount);
        amount *= -0.72f;
    }
}

/// What rings on past the end is heard over the beginning, so the loop has no seam.
void WrapAround(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

/// Brings the loudest tenth of a second to that RMS level, or as near as the peak allows.
void SetLoudness(Samples& mix, float decibels) {
    const std::size_t window = SampleAt(0.1);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    if (peak == 0) throw std::invalid_argument("it is silent");
    const auto rms = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    const float gain = std::min(std::pow(10.0f, decibels / 20) / rms, kHighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

}  // namespace

Samples Render(const Json& recipe, const Json& instruments) {
    const double stepSec = recipe.at("step");
    const int loopSteps = recipe.value("loop", 0);
    Samples mix;
    for (const Json& voice : recipe.at("voices")) AddVoice(mix, voice, instruments, stepSec, loopSteps);
    if (recipe.contains("room")) AddRoom(mix, recipe["room"]);
    if (loopSteps > 0) WrapAround(mix, SampleAt(loopSteps * stepSec));
    SetLoudness(mix, recipe.at("level"));
    return mix;
}

}  // namespace Synth
