/*
 * Lets an entry play itself through the audio system.
 */
#include "services/audio/sound_config.h"

#include "services/audio/audio_system.h"

void SoundConfig::Play() {
    AudioSystem::Play(*this);
}
