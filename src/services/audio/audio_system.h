#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "foundation/bootstrap/singleton.h"
#include "services/audio/music_config.h"
#include "services/audio/sound_config.h"

/// How one play differs from its entry in the sound table.
struct PlayOptions {
    /// Raises the pitch by that step of the scale, 0 to 7; a higher one means 7, the octave.
    std::optional<int> full_tone = {};
    float volume = 1;
    float pitch = 1;
    /// Where in the world the sound comes from.
    std::optional<Vec2> pos = {};
    /// Plays in all, back to back.
    int repeat = 1;
};

/// Plays sounds by name and one music track at a time, by category. The static calls do nothing while the
/// scene has no audio system.
class AudioSystem final : public SingletonDontDestroy<AudioSystem> {
public:
    /// The general music category.
    static constexpr char ALL[] = "__all__";

    /// A placed sound fades out between these distances from the camera, in world units.
    float MinDistance = 5;
    float MaxDistance = 20;
    MixerGroup SoundsMixerGroup = MixerGroup::Sounds;
    MixerGroup MusicMixerGroup = MixerGroup::Music;
    /// The two tables keep their size once the component has woken.
    std::vector<SoundConfig> sounds;
    std::vector<MusicConfig> music;
    /// Created on waking when unset.
    Ref<AudioSource> MusicSource;
    /// Unscaled seconds.
    float MusicFadeInDuration = 1;
    float MusicFadeOutDuration = 0.5f;

    static bool SoundsEnabled();
    static bool MusicEnabled();

    /// Plays the entry of that name while sounds are switched on.
    static void Play(std::string_view sound, const PlayOptions& options = {});
    /// Plays an entry, even while sounds are switched off.
    static void Play(SoundConfig& sound, const PlayOptions& options = {});
    /// Stops the entry's latest play and its pending repeats.
    static void Stop(std::string_view sound);
    static void StopAllSounds();
    static void PlayInReverse(std::string_view name);
    /// The entry of that name; null, with a warning, when there is none.
    static SoundConfig* GetSound(std::string_view name);
    /// Puts `sc` in the place of the entry of that name, under that name.
    static void ReplaceSound(std::string_view name, SoundConfig sc);

    /// Changes to the category's track, fading the last one out first. Each track resumes where it stopped.
    static void AutoPlayMusic(std::string category = ALL);
    /// Fades the track out; finishes early when another fade takes over.
    static Task<> StopMusic();

    /// Fades an entry of `music` in.
    void PlayMusic(MusicConfig& mc);
    /// The track of that name; null, with a warning, when there is none.
    MusicConfig* TryGetMusic(std::string_view name);
    float MusicVolume() const;
    void SetMusicVolume(float volume);

    /// Destroys every source that the system has created.
    void Cleanup();

protected:
    void SingletonAwake() override;

private:
    AudioSource& CreateSource();
    /// The entry's own source, or a free one of the pool.
    AudioSource& TakeSource(SoundConfig& sound);
    /// Once the source has stopped, returns it to the pool and plays the next repeat.
    Task<> FollowUp(SoundConfig sound, Ref<AudioSource> source, PlayOptions options);
    Task<> PlayBackwards(Ref<AudioSource> source);

    void SetUpMusic();
    void PlayGeneralMusic();
    MusicConfig* ChooseGeneralTrack();
    MusicConfig* DrawTrack(std::string_view category);
    Task<> ChangeCategory(std::string category);
    Task<> FadeIn(MusicConfig* track);
    Task<> FadeOut();
    /// False when a later fade took over.
    Task<bool> FadeMusic(float volume, float seconds);
    void MusicEnabledOnOnChange(bool previous, bool current);

    /// A disabled source is free.
    std::vector<Ref<AudioSource>> pool_;

    MusicConfig* currentMusicConfig_ = nullptr;
    /// The track whose clip is on the music source.
    MusicConfig* loadedTrack_ = nullptr;
    /// A category keeps its track for the run.
    std::map<std::string, MusicConfig*> mcDict_;
    std::optional<std::string> currentlyPlayingCategory_;
    /// Count up, so that an overtaken fade or change of category knows to give way.
    int latestFade_ = 0;
    int latestRequest_ = 0;
    bool musicDisabledBeaconSent_ = false;
    bool musicEnabledBeaconSent_ = false;
};
