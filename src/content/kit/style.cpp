/*
 * Makes the sprites and text styles that the rest of the kit is built with. A button has one
 * drawing, in green, and other tones come from exchanging its three shades for those of the wanted
 * tone.
 */
#include "content/kit/style.h"

#include <array>
#include <string>

namespace Kit {

Sprite Icon(std::string_view name) {
    return Sprite("ui/" + std::string(name));
}

Sprite Retoned(const Sprite& sprite, Tone drawnIn, Tone tone) {
    struct Shades {
        std::uint32_t edge, face, gloss;
    };
    // The rows are in the order of Tone, whose value is the index: Blue is 1 and gets the second
    // row. A tone without a row would make at() throw.
    constexpr std::array<Shades, 6> kByTone{{
        {0x2f9638, 0x5fd03f, 0xa5f07a},
        {0x2472c4, 0x45b1f5, 0x9adcff},
        {0xdb7d12, 0xffbe2e, 0xffe68c},
        {0xc22650, 0xff5273, 0xffa0b0},
        {0x6a3bb8, 0x9b62e8, 0xc9a6ff},
        {0x75688a, 0xa79db8, 0xc9c2d6},
    }};
    const Shades& drawn = kByTone.at(static_cast<std::size_t>(drawnIn));
    const Shades& wanted = kByTone.at(static_cast<std::size_t>(tone));
    return sprite.WithPalette(
        {{drawn.edge, wanted.edge}, {drawn.face, wanted.face}, {drawn.gloss, wanted.gloss}});
}

Sprite ButtonFace(Tone tone) {
    // The borders give the least size of a button: 32 + 32 wide and 38 + 30 high.
    const Borders rim{.left = 32, .bottom = 38, .right = 32, .top = 30};
    return Retoned(Icon("button").WithBorders(rim), Tone::Green, tone);
}

// Outline and shadow grow with the text: at size 50 the outline is 1.5 + 3 = 4.5 wide and the
// shadow lies 3 units down.
TextStyle Heading(float fontSize, Color color) {
    return {.fontSize = fontSize,
            .color = color,
            .bold = true,
            .outlineWidth = 1.5f + fontSize * 0.06f,
            .outlineColor = kInk,
            .shadowOffset = {0, -fontSize * 0.06f},
            .shadowColor = kInk};
}

TextStyle Body(float fontSize, Vec2 alignment) {
    return {.fontSize = fontSize, .color = kText, .bold = true, .alignment = alignment, .wrap = true};
}

}  // namespace Kit
