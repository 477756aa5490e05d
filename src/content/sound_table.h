#pragma once

class AudioSystem;

/// Gives the audio system every sound and music track of the game, before it wakes.
void FillSoundTable(AudioSystem& audio);
