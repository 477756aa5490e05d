// Rich text: split at its tags, and set in boxes that wrap and shrink.

#include <cmath>

#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_layout.h"
#include "fuzz.h"
#include "running_game.h"

void Fuzz(std::string_view input) {
    EnsureGameIsRunning();
    for (const TextRun& run : ParseRichText(input)) Require(!run.text.empty());
    // The length without tags is the upper limit for the glyphs laid out in either box below.
    const std::size_t plainSize = StripRichText(input).size();
    Require(plainSize <= input.size());

    // The first box may shrink its text to fit; the second has no room at all and may only wrap,
    // so layout has to cope with a zero width.
    for (const TextBox& box : {TextBox{.size = {300, 80}, .fontSize = 32, .wrap = true, .shrink = true},
                               TextBox{.size = {0, 0}, .fontSize = 32, .bold = true, .wrap = true}}) {
        const TextLayout layout = LayOutText(input, box);
        Require(layout.glyphs.size() <= plainSize);
        // One check covers both coordinates, since an infinity or NaN in either one makes the sum
        // non-finite.
        for (const PlacedGlyph& glyph : layout.glyphs) Require(std::isfinite(glyph.pen.x + glyph.pen.y));
    }
}
