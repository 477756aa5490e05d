/*
 * Turns the text of a voice into notes with a frequency, a start and a length, counting steps word
 * by word.
 */
#include "synth/score.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Synth {
namespace {

float Frequency(const std::string& name) {
    // The position in the string is the number of semitones above C, with spaces for the black
    // keys.
    const auto inOctave = std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (inOctave == std::string_view::npos || name.size() != (accidental == 0 ? 2 : 3) ||
        !std::isdigit(static_cast<unsigned char>(name.back()))) {
        throw std::invalid_argument("\"" + name + "\" is not a note");
    }
    // "A4" gives 0 and so 440 Hz; "Bb2" gives -24 + 11 - 1 - 9 = -23, about 116.5 Hz.
    const int fromA4 = (name.back() - '4') * 12 + static_cast<int>(inOctave) + accidental - 9;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

}  // namespace

Score ParseScore(const std::string& text) {
    Score score;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens each note that ends right here, so a whole chord is held. After a rest
            // none does: in "C4 - . -" the note stays 2 steps long.
            for (Note& note : score.notes) note.length += note.start + note.length == score.steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                score.notes.push_back({Frequency(name), score.steps});
            }
        }
        ++score.steps;
    }
    return score;
}

}  // namespace Synth
