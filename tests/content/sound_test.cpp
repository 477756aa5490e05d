/*
 * Holds the game's sounds to their assets and to the code that plays them. The fixture fills a
 * fresh table for each test. One test reads the wav file behind each clip in the table and
 * measures its samples; the other scans the .cpp files below src for names passed to Play or Stop
 * and looks them up among the sounds. Both read relative paths, so the working directory matters.
 */
#include <cstring>
#include <regex>
#include <set>

#include "content/sound_table.h"
#include "engine/core/assets.h"
#include "platform/files.h"
#include "services/audio/audio_system.h"
#include "support/app_test.h"

namespace {

class SoundContentTest : public EngineTest {
protected:
    SoundContentTest() { FillSoundTable(table); }

    static std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
        // The rest of the file after 44 bytes is taken as 16-bit samples, so a clip needs a header
        // of just that size and nothing behind its data.
        constexpr std::size_t kHeaderBytes = 44;
        const std::string bytes = Assets::Read("audio/" + clip.Name() + ".wav").value();
        std::vector<std::int16_t> samples((bytes.size() - kHeaderBytes) / 2);
        std::memcpy(samples.data(), bytes.data() + kHeaderBytes, samples.size() * 2);
        return samples;
    }

    AudioSystem table;
};

TEST_F(SoundContentTest, EveryClipIsAudibleDistinctUnclippedAndFreeOfClicksAtItsEnds) {
    std::vector<std::pair<AudioClip, bool>> clips;
    clips.reserve(table.sounds.size() + table.music.size());
    for (const SoundConfig& sound : table.sounds) clips.emplace_back(sound.clip, sound.loop);
    for (const MusicConfig& track : table.music) clips.emplace_back(track.clip, true);

    std::set<std::vector<std::int16_t>> seen;
    for (const auto& [clip, loops] : clips) {
        SCOPED_TRACE(clip.Name());
        const auto samples = SamplesOf(clip);
        EXPECT_GT(clip.Length(), 0.02);
        // The insertion fails when an equal run of samples is already in the set, so two entries
        // that sound the same are caught even under different file names.
        EXPECT_TRUE(seen.insert(samples).second);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(26000)));

        if (!loops) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 50);
            continue;
        }
        int steepestBeforeSeam = 0;
        // A loop's last sample is followed by its first, so that jump is judged by the steepest of
        // the last 200 steps: with a steepest step of 300, a jump of up to 610 passes.
        for (std::size_t i = samples.size() - 200; i < samples.size(); ++i) {
            steepestBeforeSeam = std::max(steepestBeforeSeam, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * steepestBeforeSeam + 10);
    }
}

TEST_F(SoundContentTest, EverySoundThatTheCodeNamesIsInTheTable) {
    // The comma or bracket after the closing quote limits matches to whole literal names; a name
    // put together with + is passed over.
    const std::regex call(R"re(AudioSystem::(?:Play|Stop)\("([^"]+)"[,)])re");
    int calls = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string code = Files::Read(file.path()).value();
        if (code.find("AudioSystem::") == std::string::npos) continue;
        for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end;
             ++match, ++calls) {
            EXPECT_THAT(table.sounds, testing::Contains(testing::Field(&SoundConfig::name, match->str(1))))
                << file.path();
        }
    }
    // Without this the test would pass if the pattern matched nothing.
    EXPECT_GT(calls, 0);
}

}  // namespace
