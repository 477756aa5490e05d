/*
 * Plays generated tones and checks what is heard, how far the source has come, or what the process
 * prints. A source runs on the clock while no output is open; with the loopback output, Listen
 * records the mix so that pitch and loudness can be measured. The tests of a real device must set
 * their environment variables before Audio::Open, because the sound libraries read them while
 * opening.
 */
#include "engine/audio/audio_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/internal/mixer.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/sound_probe.h"

using namespace SoundProbe;
using testing::HasSubstr;

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteResource("tone.wav", Tone(1, 440, 440));
        source.clip = AudioClip("tone");
    }

    // Set up before the constructor's body runs, which is why the body can already give it a clip.
    AudioSource& source = Scene::Create("Source").Add<AudioSource>();
};

// Compared with the whole console text, final newline included, so a changed wording has to be
// changed here as well.
constexpr char kNoDeviceLine[] = "No sound device was found; the game runs silently.\n";

/// The sound stack of the machine's own device, set up from the environment as a player would.
class SoundDeviceTest : public AudioTest {
protected:
    // Settings of the machine, or of an earlier test of this fixture, would otherwise decide which
    // driver opens and what is logged.
    SoundDeviceTest() {
        for (const char* name : {"ALSOFT_LOGLEVEL", "ALSOFT_LOGFILE", "ALSOFT_DRIVERS", "ALSA_CONFIG_PATH"})
            unsetenv(name);
    }

    /// Through ALSA to a card that no machine has.
    void WithoutDevice() const {
        // Limits OpenAL Soft to its ALSA backend, whose default device the written file then
        // points at a card that does not exist.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH",
               folder.Write("no_card.conf", "pcm.!default { type hw card no_such_card }\n").c_str(), 1);
    }

    /// Everything the process writes to its standard error, the libraries' lines too, while the device opens.
    std::string ConsoleWhileOpening() {
        // Works on the file descriptor and not on a C++ stream, since C libraries write to
        // descriptor 2 directly. The flushes on both sides keep earlier text out of the file and
        // bring pending text into it before the console is restored.
        const std::string path = folder.Path() / "console.txt";
        std::fflush(stderr);
        const int console = dup(STDERR_FILENO);
        const int capture = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(capture, STDERR_FILENO);
        close(capture);

        Audio::Open(Audio::Output::Device);
        source.loop = true;
        source.Play();
        // Opening takes real time, so the loop sleeps between frames until a mixer exists or the
        // game has reported that there is none. After 30 s it gives up and returns the text so
        // far, which leaves the failure to the caller's expectations.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Mixer::Current() && Read(path).find(kNoDeviceLine) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        RunFrames();

        std::fflush(stderr);
        dup2(console, STDERR_FILENO);
        close(console);
        return Read(path);
    }

private:
    // A file that is empty or cannot be opened gives an empty string.
    static std::string Read(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

// At pitch 2, 0.25 s of real time move the position by 0.5 s, and the 5 s of pause add nothing.
// After resuming, 0.2 s lead to 0.9 s, still inside the clip of 1 s, and another 0.1 s pass its
// end.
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
    // 2.5 s of a looping clip of 1 s leave the position at 0.5 s.
    EXPECT_NEAR(source.Position(), 0.5, 0.01);

    Audio::Open(Audio::Output::Loopback);
    RunFrames();
    EXPECT_NEAR(Listen(1.5).Hertz(), 440, 3);
    Engine::SetPaused(true);
    // This recording is thrown away, so only sound that outlasts the first 0.1 s after pausing
    // counts.
    Listen(0.1);
    EXPECT_LT(Loudness(Listen(0.1).left), 1e-4);
}

TEST_F(AudioTest, ANegativePitchPlaysBackwards) {
    WriteResource("glide.wav", Tone(1, 200, 1200));
    Audio::Open(Audio::Output::Loopback);
    source.clip = AudioClip("glide");
    source.pitch = -1;
    source.Play(source.clip.Length());
    // The tone climbs from 200 to 1200 Hz in 1 s. Backwards, the first half falls from 1200 to
    // 700, on average 950, and the second from 700 to 200, on average 450.
    EXPECT_NEAR(Listen(0.5).Hertz(), 950, 10);
    EXPECT_NEAR(Listen(0.5).Hertz(), 450, 10);
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

// The tone rises by 100 Hz a second. From 8 s it runs from 1000 to 1200 Hz, on average 1100, then
// wraps and runs from 200 to 400, on average 300.
TEST_F(AudioTest, ALongClipIsStreamedRoundItsLoopBackwardsAndThroughAStall) {
    WriteResource("long.wav", Tone(10, 200, 1200));
    Audio::Open(Audio::Output::Loopback);
    source.clip = AudioClip("long");
    source.loop = true;
    source.Play(8);
    EXPECT_NEAR(Listen(2).Hertz(), 1100, 5);
    EXPECT_NEAR(Listen(2).Hertz(), 300, 5);

    // Three seconds are rendered with no frame in between, so the game gets no chance to supply
    // more of the clip; sound has to return once frames run again.
    Audio::Render(3 * Audio::kLoopbackRate);
    RunFrames();
    EXPECT_GT(Loudness(Listen(0.5).left), 0.05);

    source.loop = false;
    source.pitch = -1;
    source.Play(3);
    // Backwards from 3 s the tone falls from 500 to 300 Hz and then to 200, where the clip ends in
    // silence.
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
    // An assertion, because the ratios below divide by this value.
    ASSERT_GT(full, 0.05);
    // Loudness falls in a straight line between the two distances: (20 - 12.5) / (20 - 5) = 0.5.
    EXPECT_NEAR(Loudness(listenAt({0, 12.5f}).left) / full, 0.5, 0.02);
    EXPECT_LT(Loudness(listenAt({0, 21}).left), 1e-4);
    const Recording onTheRight = listenAt({10, 0});
    EXPECT_GT(Loudness(onTheRight.right), 1.3 * Loudness(onTheRight.left));

    // Music is silenced to show that it does not touch this source, which follows the Sounds
    // group.
    Audio::SetGroupVolume(MixerGroup::Music, 0);
    Audio::SetGroupVolume(MixerGroup::Sounds, 0.25f);
    EXPECT_NEAR(Loudness(listenAt({0, 0}).left) / full, 0.25, 0.02);
}

TEST_F(AudioTest, MissingAndDamagedClipsPlayNothing) {
    Audio::Open(Audio::Output::Loopback);
    WriteResource("empty.wav", "");
    // Thirty bytes end inside the header, as the RIFF and format chunks of a WAV file alone take
    // 36.
    WriteResource("cut.wav", Tone(1, 440, 440).substr(0, 30));
    WriteResource("blank.wav", Tone(0, 440, 440));
    for (const char* name : {"", "missing", "empty", "cut", "blank"}) {
        source.clip = AudioClip(name);
        source.Play();
        EXPECT_FALSE(source.IsPlaying()) << name;
    }
}

TEST_F(SoundDeviceTest, WithoutADeviceOnlyTheGameSaysSo) {
    WithoutDevice();
    EXPECT_EQ(ConsoleWhileOpening(), kNoDeviceLine);
    EXPECT_FALSE(Mixer::Current());
}

// The libraries' lines are matched by their prefixes, since the rest of the wording is their own.
// Level 1 makes OpenAL Soft log errors.
TEST_F(SoundDeviceTest, WithoutADeviceTheLibrariesSpeakWhenTheirLogIsAskedFor) {
    WithoutDevice();
    setenv("ALSOFT_LOGLEVEL", "1", 1);
    const std::string console = ConsoleWhileOpening();
    EXPECT_THAT(console, HasSubstr("ALSA lib "));
    EXPECT_THAT(console, HasSubstr("AL lib: (EE) "));
    EXPECT_THAT(console, HasSubstr(kNoDeviceLine));
}

// The null driver of OpenAL Soft needs no hardware. The source still plays at the end because
// ConsoleWhileOpening sets it to loop.
TEST_F(SoundDeviceTest, TheDeviceThatThePlayerChoseOpensQuietly) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_EQ(ConsoleWhileOpening(), "");
    EXPECT_TRUE(Mixer::Current());
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
