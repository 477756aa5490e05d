#pragma once

#include <vector>

/// Where a source's sound goes.
enum class MixerGroup { Sounds, Music };

/// The sound output. Sources keep time by the engine's clock, so the game is the same with and without it.
namespace Audio {

enum class Output {
    None,
    /// The machine's default device, or silence when it has none.
    Device,
    /// Mixes only when `Render` asks.
    Loopback,
};

/// Frames a second of the loopback output.
inline constexpr int kLoopbackRate = 44100;

/// Replaces the output. A device opens in the background; sources join in once it is ready.
void Open(Output output);

/// The next `frames` of the loopback output, left and right interleaved. Throws for any other output.
std::vector<float> Render(int frames);

/// A factor on everything in the group; 1 at first.
float GroupVolume(MixerGroup group);
void SetGroupVolume(MixerGroup group, float volume);

/// For the frame loop: silences everything while the window is minimised.
void SetMuted(bool muted);

/// For the frame loop: closes the output and forgets the clips.
void Shutdown();

}  // namespace Audio
