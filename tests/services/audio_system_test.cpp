/*
 * Plays generated tones through the audio system and checks what can be heard, how many sources
 * exist and how many are playing. The output is a loopback, so Listen lets time pass and returns a
 * recording whose frequency tells which clip is running and whose loudness shows the state of a
 * fade. Sounds are started by name and music by category, through static calls on one shared
 * system.
 */
#include "services/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/state/infra_state.h"
#include "services_test.h"
#include "support/sound_probe.h"

using namespace SoundProbe;
using namespace testing;

namespace {

// The two tracks lie an octave apart, far beyond the tolerances used below, so a measured
// frequency identifies the track.
constexpr double kLobbyHz = 300;
constexpr double kGameHz = 600;

class AudioSystemTest : public ServicesTest {
protected:
    AudioSystemTest() {
        WriteResource("beep.wav", Tone(0.5, 400, 400));
        WriteResource("calm.wav", Tone(10, kLobbyHz, kLobbyHz));
        WriteResource("lively.wav", Tone(10, kGameHz, kGameHz));
        StartServices();
        Audio::Open(Audio::Output::Loopback);

        // StartServices has brought up a system of its own. It has to be gone, which takes a
        // frame, before one with the test's sounds takes its place.
        System().GetObject().Destroy();
        RunFrames();
        Scene::Build("Audio", nullptr, [](GameObject& object) {
            auto& audio = object.Add<AudioSystem>();
            const AudioClip beep("beep");
            // The beep lasts 0.5 seconds, on which the timings below depend. One sound has a
            // source of its own and the other two share the pool.
            audio.sounds = {{.name = "own", .clip = beep},
                            {.name = "pooled", .clip = beep, .UsePooling2 = true},
                            {.name = "other", .clips = {beep}, .UsePooling2 = true}};
            audio.music = {{.category = "lobby", .clip = AudioClip("calm")},
                           {.category = "game", .clip = AudioClip("lively")},
                           {.category = AudioSystem::ALL, .clip = beep}};
        });
    }

    static AudioSystem& System() { return AudioSystem::instance(); }
    static const MusicConfig& Lobby() { return System().music[0]; }
    static size_t Sources() { return Scene::FindAll<AudioSource>().size(); }
    // Counts all sources in the scene, the one for music included, so it is used in tests that
    // start no music.
    static long Playing() {
        return std::ranges::count_if(Scene::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }
};

TEST_F(AudioSystemTest, PitchFollowsTheScale) {
    const struct {
        int offset;
        PlayOptions options;
        // Tones are steps of a scale and not semitones: 4 raises 400 Hz by seven semitones to
        // 599.3, and -2 lowers it by three to 336.4. Step 10 gives the octave, 800. A full_tone
        // passed by the caller, even 0, replaces the sound's offset, so the 8 has no effect.
        double hertz;
    } cases[] = {
        {0, {}, 400},    {0, {.pitch = 1.5f}, 600}, {0, {.full_tone = 4}, 599.3}, {0, {.full_tone = 10}, 800},
        {-2, {}, 336.4}, {8, {.full_tone = 0}, 400}};
    for (const auto& [offset, options, hertz] : cases) {
        AudioSystem::GetSound("own")->fulltones_offset = offset;
        AudioSystem::Play("own", options);
        EXPECT_NEAR(Listen(0.2).Hertz(), hertz, 6);
    }
}

TEST_F(AudioSystemTest, PooledSourcesAreReusedAndStopSparesTheirNextUser) {
    const size_t before = Sources();
    for (int play = 0; play < 3; ++play) AudioSystem::Play("pooled");
    EXPECT_EQ(Playing(), 3);
    // The beeps have ended after 0.6 seconds and their three sources are free. The other sound
    // takes them over, so stopping the first by name must not touch them, and no further source is
    // made.
    RunSeconds(0.6);

    for (int play = 0; play < 3; ++play) AudioSystem::Play("other");
    AudioSystem::Stop("pooled");
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(Sources(), before + 3);
}

TEST_F(AudioSystemTest, RepeatsRunBackToBackUntilStopped) {
    for (const char* name : {"own", "pooled"}) {
        AudioSystem::Play(name, {.repeat = 3});
        // Three beeps of 0.5 seconds end at 1.5, so one is playing at 1.4 and none at 1.6.
        RunSeconds(1.4);
        EXPECT_EQ(Playing(), 1) << name;
        RunSeconds(0.2);
        EXPECT_EQ(Playing(), 0) << name;

        AudioSystem::Play(name, {.repeat = 3});
        // At 0.7 seconds the second beep is running. The frames after Stop give a pending repeat
        // the chance to start, which it must not do.
        RunSeconds(0.7);
        AudioSystem::Stop(name);
        RunFrames(3);
        EXPECT_EQ(Playing(), 0) << name;
    }
}

TEST_F(AudioSystemTest, ReplacingASoundLeavesNoSourceBehindAndTheSwitchSilencesNames) {
    const size_t before = Sources();
    // Goes through each change between an own source and the pool, and ends with own to own. The
    // number of sources must be the same as before.
    for (const bool pooled : {false, true, false, false}) {
        AudioSystem::ReplaceSound("own", {.clip = AudioClip("lively"), .UsePooling2 = pooled});
    }
    AudioSystem::Play("own");
    AudioSystem::Play("unknown");
    EXPECT_NEAR(Listen(0.2).Hertz(), kGameHz, 6);
    EXPECT_EQ(Sources(), before);

    AudioSystem::StopAllSounds();
    InfraState::Instance().AudioEnabled.SetValue(false);
    AudioSystem::Play("own");
    EXPECT_EQ(Playing(), 0);
    // The switch is applied when a sound is played by name. Calling Play on the sound itself goes
    // past it.
    AudioSystem::GetSound("own")->Play();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioSystemTest, MusicFadesLinearlyOnUnscaledTimeAndResumesWhereItStopped) {
    // With game time standing still, the fades and the waits here have to run on unscaled time.
    Time::SetScale(0);
    AudioSystem::AutoPlayMusic("lobby");
    Listen(1.8);
    const double full = Loudness(Listen(0.2).left);
    ASSERT_GT(full, 0.05);

    AudioSystem::AutoPlayMusic("game");
    Listen(0.2);
    // The recording spans 0.2 to 0.3 seconds of a 0.5-second fade out, so its middle, 0.25, is
    // half volume. The next one is centred at 0.75, a quarter into the one-second fade in that
    // follows.
    const Recording halfOut = Listen(0.1);
    EXPECT_NEAR(halfOut.Hertz(), kLobbyHz, 11);
    EXPECT_NEAR(Loudness(halfOut.left) / full, 0.5, 0.05);
    Listen(0.2 + 0.2);
    const Recording quarterIn = Listen(0.1);
    EXPECT_NEAR(quarterIn.Hertz(), kGameHz, 11);
    EXPECT_NEAR(Loudness(quarterIn.left) / full, 0.25, 0.05);

    AudioSystem::AutoPlayMusic("lobby");
    RunSeconds(0.5 + 1);
    // The lobby track was left at 2 seconds. It resumes from there and not from 2.5, where its
    // fade out ended, and then plays for one second after the other track has faded.
    EXPECT_NEAR(System().MusicSource->Position(), 2 + 1, 0.05);
}

TEST_F(AudioSystemTest, OfOverlappingFadesTheLatestStands) {
    AudioSystem::AutoPlayMusic("lobby");
    RunSeconds(0.2);
    // The fade in is still under way. If it went on after the stop, the track would not end up as
    // Stopped.
    const Task<> stopped = AudioSystem::StopMusic();
    RunSeconds(2);
    EXPECT_TRUE(stopped.IsDone());
    EXPECT_EQ(Lobby().state, MusicState::Stopped);

    AudioSystem::AutoPlayMusic("lobby");
    RunSeconds(2);
    AudioSystem::AutoPlayMusic("game");
    RunSeconds(0.2);
    // Returns to the lobby while it is still fading out in favour of the game track. The earlier
    // request must not finish later and take over.
    AudioSystem::AutoPlayMusic("lobby");
    Listen(2);
    EXPECT_EQ(Lobby().state, MusicState::Playing);
    EXPECT_EQ(System().MusicVolume(), 1);
    EXPECT_NEAR(Listen(0.2).Hertz(), kLobbyHz, 6);
}

TEST_F(AudioSystemTest, SwitchingMusicOnStartsTheCurrentCategory) {
    auto& musicOn = InfraState::Instance().MusicEnabled;
    System().MusicFadeInDuration = 0;
    AudioSystem::AutoPlayMusic("lobby");
    EXPECT_EQ(System().MusicVolume(), 1);

    for (const auto& [category, hertz] :
         {std::pair{"game", kGameHz}, {"lobby", kLobbyHz}, {"lobby", kLobbyHz}}) {
        musicOn.SetValue(false);
        AudioSystem::AutoPlayMusic(category);
        EXPECT_LT(Loudness(Listen(0.2).left), 1e-4);
        musicOn.SetValue(true);
        EXPECT_NEAR(Listen(0.2).Hertz(), hertz, 6) << category;
    }
    EXPECT_THAT(Bags("special.music_set"), SizeIs(2));
}

TEST_F(AudioSystemTest, TheGeneralTrackIsRememberedAndDoesNotStrandTheOneItCutsOff) {
    // The remembered name matches none of the tracks, so the general category falls back to the
    // beep and stores that name instead.
    InfraState::Instance().MusicName.SetValue("withdrawn");
    AudioSystem::AutoPlayMusic("lobby");
    AudioSystem::AutoPlayMusic();
    EXPECT_EQ(InfraState::Instance().MusicName.Value(), "beep");

    // The lobby track was cut off as soon as it had begun. It must still be able to start again
    // and be heard at its own pitch.
    AudioSystem::AutoPlayMusic("lobby");
    Listen(2);
    EXPECT_NEAR(Listen(0.2).Hertz(), kLobbyHz, 6);
}

}  // namespace
