/*
 * Writes the audio system's sound and music lists, each in a single assignment that drops whatever
 * the list held before. Three helpers turn a name into an entry and differ in what a repeated play
 * does: overlap, cut off the last one, or loop. To add a sound, pick the helper by that behaviour
 * and put one more line in the list.
 */
#include "content/sound_table.h"

#include "services/audio/audio_system.h"

namespace {

/// Plays overlap.
SoundConfig Pooled(const char* name, float pitchVariance = 0) {
    // The name serves twice, as the sound's own and as the clip's, so renaming a sound also makes
    // it ask for another clip.
    return {.name = name, .clip = AudioClip(name), .pitchVariance = pitchVariance, .UsePooling2 = true};
}

/// A new play cuts the last one off, and the sound can be stopped by name.
SoundConfig Dedicated(const char* name, float pitchVariance = 0) {
    return {.name = name, .clip = AudioClip(name), .pitchVariance = pitchVariance};
}

// Takes no pitch variance and leaves pooling at its default, as `Dedicated` does, so the loop too
// can be stopped by name.
SoundConfig Looping(const char* name) {
    return {.name = name, .clip = AudioClip(name), .loop = true};
}

}  // namespace

void FillSoundTable(AudioSystem& audio) {
    // Keeps a sound that is heard all the time from grating.
    constexpr float kVaried = 0.14f;

    // Sounds without `kVaried` get a variance of 0 from the helpers' default argument.
    audio.sounds = {
        Dedicated("dash-start", kVaried),
        Dedicated("dash-end", kVaried),
        Dedicated("chew", kVaried),
        Pooled("teleport"),
        Pooled("item-dot"),
        Pooled("item-candy"),
        Pooled("item-coin"),
        Pooled("item-star"),
        Pooled("item-bubble"),
        Pooled("item-spring-bounce"),
        Dedicated("shield-on"),
        Dedicated("shield-off"),
        Dedicated("shield-hit"),
        Pooled("enemy-shoot", kVaried),
        Pooled("enemy-flying-touch", kVaried),
        Pooled("enemy-expanding-open", kVaried),
        Pooled("enemy-expanding-close", kVaried),
        Dedicated("snake-warning"),
        Looping("snake-loop"),
        Pooled("spikes-out", kVaried),
        Pooled("spikes-in", kVaried),
        Dedicated("level-start"),
        Dedicated("level-revive"),
        Dedicated("level-goal-reached"),
        Dedicated("level-player-die"),
        Dedicated("ui_button_click"),
        Dedicated("ui-window-open"),
        Dedicated("ui-window-close"),
        Pooled("ui-get-item"),
        Dedicated("ui-star-1"),
        Dedicated("ui-star-2"),
        Dedicated("ui-star-3"),
        Looping("ui-progressbar-filling"),
        Dedicated("ui-progressbar-full"),
        Dedicated("ui-new-level-unlocked"),
        Dedicated("ui-level-up"),
        Dedicated("ui-life-lost"),
        Dedicated("ui-revive"),
        Dedicated("ui-revive-fail"),
        Dedicated("ui-revive-outoftime"),
        Dedicated("ui-wheel-start"),
        Pooled("ui-wheel-tick", kVaried),
        Dedicated("ui-wheel-reward"),
    };
    // Tracks carry a category in place of a name, and here it differs from the clip's name:
    // "lobby" plays "music-lobby".
    audio.music = {
        {.category = "lobby", .clip = AudioClip("music-lobby")},
        {.category = "game", .clip = AudioClip("music-game")},
    };
}
