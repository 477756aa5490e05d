/*
 * Renders each recipe in `sounds.json` and `music.json` to a 16-bit mono WAV file of the same
 * name, with one set of instruments for both. The first error ends the run with exit code 1, and
 * files written before it stay. As both lists share the output folder, a name in both ends up with
 * the music's sound.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "synth/recipe.h"

namespace {

namespace fs = std::filesystem;

void WriteWav(const fs::path& path, const Synth::Samples& samples) {
    std::string bytes;
    // Writes the lowest byte first, as WAV wants: 32000 in 4 bytes becomes 00 7D 00 00.
    const auto number = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The size leaves out the 8 bytes up to and including this field; the rest of the header takes
    // 36.
    number(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    number(16, 4);  // size of the format chunk
    number(1, 2);   // plain PCM
    number(1, 2);   // channels
    number(Synth::kSampleRate, 4);
    number(Synth::kSampleRate * 2, 4);  // bytes per second
    number(2, 2);                       // bytes per sample
    number(16, 2);                      // bits per sample
    bytes += "data";
    number(dataSize, 4);
    // `Render` keeps peaks within 0.7, so the values fit 16 bits. Negative ones wrap to two's
    // complement, whose low two bytes are what is stored.
    for (const float sample : samples) number(static_cast<std::uint32_t>(std::lround(sample * 32767)), 2);

    std::ofstream file(path, std::ios::binary);
    // Without the flush, a failed write could surface first in the destructor, which does not
    // report it.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: quillomar-synth RECIPE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path recipes = argv[1];
    const fs::path output = argv[2];
    // Set before each file is read or sound rendered, and declared outside the `try`, so the error
    // message can name the culprit.
    std::string current;
    try {
        const auto read = [&](const char* file) {
            return Json::parse(std::ifstream(recipes / (current = file)));
        };
        const Json instruments = read("instruments.json");
        fs::create_directories(output);
        for (const char* file : {"sounds.json", "music.json"}) {
            const Json sounds = read(file);
            for (const auto& [name, recipe] : sounds.items()) {
                current = name;
                WriteWav(output / (name + ".wav"), Synth::Render(recipe, instruments));
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillomar-synth: {}: {}\n", current, error.what());
        return 1;
    }
}
