#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/sound_probe.h"

using namespace SoundProbe;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteResource("tone.wav", Tone(1, 440, 440));
        source.clip = AudioClip("tone");
    }

    AudioSource& source = Scene::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, ASilentSourceFinishesOnUnscaledTimeAtItsPitch) {
    Time::SetScale(0);
    source.pitch = 2;
    source.Play();
    RunSeconds(0.25);
    source.Pause();
    RunSeconds(5);
    EXPECT_NEAR(source.Position(), 0.5, 0.01);

    source.Resume();
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopJoinsAnOutputThatOpensLateAndIsMutedWhileMinimised) {
    source.loop = true;
    source.Play();
    RunSeconds(2.5);
    EXPECT_NEAR(source.Position(), 0.5, 0.01);

    Audio::Open(Audio::Output::Loopback);
    RunFrames();
    EXPECT_NEAR(Listen(1.5).Hertz(), 440, 3);
    Engine::SetPaused(true);
    Listen(0.1);
    EXPECT_LT(Loudness(Listen(0.1).left), 1e-4);
}

TEST_F(AudioTest, ANegativePitchPlaysBackwards) {
    WriteResource("glide.wav", Tone(1, 200, 1200));
    Audio::Open(Audio::Output::Loopback);
    source.clip = AudioClip("glide");
    source.pitch = -1;
    source.Play(source.clip.Length());
    EXPECT_NEAR(Listen(0.5).Hertz(), 950, 10);
    EXPECT_NEAR(Listen(0.5).Hertz(), 450, 10);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALongClipIsStreamedRoundItsLoopBackwardsAndThroughAStall) {
    WriteResource("long.wav", Tone(10, 200, 1200));
    Audio::Open(Audio::Output::Loopback);
    source.clip = AudioClip("long");
    source.loop = true;
    source.Play(8);
    EXPECT_NEAR(Listen(2).Hertz(), 1100, 5);
    EXPECT_NEAR(Listen(2).Hertz(), 300, 5);

    Audio::Render(3 * Audio::kLoopbackRate);
    RunFrames();
    EXPECT_GT(Loudness(Listen(0.5).left), 0.05);

    source.loop = false;
    source.pitch = -1;
    source.Play(3);
    EXPECT_NEAR(Listen(2).Hertz(), 400, 5);
    EXPECT_NEAR(Listen(1).Hertz(), 250, 5);
    Listen(0.1);
    EXPECT_LT(Loudness(Listen(0.1).left), 1e-4);
}

TEST_F(AudioTest, GroupVolumeAndDistanceScaleTheSound) {
    Audio::Open(Audio::Output::Loopback);
    source.spatial = true;
    source.minDistance = 5;
    source.maxDistance = 20;
    const auto listenAt = [this](Vec2 position) {
        source.GetObject().SetPosition(position);
        source.Play();
        return Listen(0.2);
    };
    const double full = Loudness(listenAt({0, 4}).left);
    ASSERT_GT(full, 0.05);
    EXPECT_NEAR(Loudness(listenAt({0, 12.5f}).left) / full, 0.5, 0.02);
    EXPECT_LT(Loudness(listenAt({0, 21}).left), 1e-4);
    const Recording onTheRight = listenAt({10, 0});
    EXPECT_GT(Loudness(onTheRight.right), 1.3 * Loudness(onTheRight.left));

    Audio::SetGroupVolume(MixerGroup::Music, 0);
    Audio::SetGroupVolume(MixerGroup::Sounds, 0.25f);
    EXPECT_NEAR(Loudness(listenAt({0, 0}).left) / full, 0.25, 0.02);
}

TEST_F(AudioTest, MissingAndDamagedClipsPlayNothing) {
    Audio::Open(Audio::Output::Loopback);
    WriteResource("empty.wav", "");
    WriteResource("cut.wav", Tone(1, 440, 440).substr(0, 30));
    WriteResource("blank.wav", Tone(0, 440, 440));
    for (const char* name : {"", "missing", "empty", "cut", "blank"}) {
        source.clip = AudioClip(name);
        source.Play();
        EXPECT_FALSE(source.IsPlaying()) << name;
    }
}

}  // namespace
