/*
 * Draws the crest and puts the game's name on it, with every measure multiplied by the same scale
 * so that the two keep their proportions.
 */
#include "content/windows/logo.h"

#include "content/kit/style.h"
#include "foundation/bootstrap/app_info.h"

GameObject& AddLogo(GameObject& parent, Vec2 position, Vec2 anchor, float scale) {
    const Sprite crest = Kit::Icon("logo");
    Image& logo = AddImage(parent, "Logo",
                           {.position = position, .size = crest.SvgSize() * scale, .anchor = anchor}, crest);
    // The logo is only decoration and must not catch taps.
    logo.raycastTarget = false;
    const Box title{.position = Vec2{0, -33} * scale, .size = Vec2{330, 84} * scale};
    AddLabel(logo.GetObject(), "Title", title, AppInfo::game_name,
             Kit::Heading(64 * scale, Color::Hex(0xffdf5e)));
    return logo.GetObject();
}
