/*
 * Builds a WAV tone in memory, records the loopback output frame by frame and measures pitch and
 * loudness. Listen keeps sound and game in step by rendering one frame's worth of samples before
 * it runs that frame.
 */
#include "support/sound_probe.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

#include "driver/simulation.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"

namespace SoundProbe {
namespace {

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    // The lowest byte comes first: 22050 is 0x5622 and becomes 0x22, 0x56. A negative sample keeps
    // its two's complement bytes when cut to two.
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> (8 * byte));
    return text;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    // RIFF wants a padding byte after content of odd length; all content made here is even.
    return tag + LittleEndian(content.size(), 4) + content;
}

}  // namespace

std::string Tone(double seconds, double fromHz, double toHz) {
    constexpr int kRate = 22050;
    const int frames = static_cast<int>(seconds * kRate);
    std::string samples;
    double phase = 0;
    for (int frame = 0; frame < frames; ++frame) {
        samples += LittleEndian(static_cast<std::int16_t>(10000 * std::sin(phase)), 2);
        // Adding up the phase step by step keeps the wave continuous while the frequency changes.
        phase += 2 * std::numbers::pi * std::lerp(fromHz, toHz, static_cast<double>(frame) / frames) / kRate;
    }
    // In order: PCM format, one channel, sample rate, bytes per second, bytes per sample frame,
    // bits per sample.
    const std::string pcmMono16 = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kRate, 4) +
                                  LittleEndian(kRate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", pcmMono16) + Chunk("data", samples));
}

double Recording::Hertz() const {
    int rises = 0;
    // Each step from below zero to zero or above starts one period, so 220 rises in half a second
    // of samples give 440 Hz.
    for (size_t at = 1; at < left.size(); ++at) rises += left[at - 1] < 0 && left[at] >= 0;
    return static_cast<double>(rises) * Audio::kLoopbackRate / static_cast<double>(left.size());
}

Recording Listen(double seconds) {
    Recording recording;
    // The time is rounded to whole frames: at 60 frames a second, 0.5 seconds makes 30.
    for (long frame = std::lround(seconds / Time::kFrameSec); frame > 0; --frame) {
        const auto samples =
            Audio::Render(static_cast<int>(std::lround(Audio::kLoopbackRate * Time::kFrameSec)));
        // Left and right samples alternate.
        for (size_t at = 0; at < samples.size(); at += 2) {
            recording.left.push_back(samples[at]);
            recording.right.push_back(samples[at + 1]);
        }
        Simulation::RunFrames();
    }
    return recording;
}

double Loudness(const std::vector<float>& samples) {
    // The start value 0.0 makes the sum a double. Samples of 0.5 and -0.5 give a loudness of 0.5.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

}  // namespace SoundProbe
