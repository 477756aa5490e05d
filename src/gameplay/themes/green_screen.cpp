/*
 * Follows the bound `GreenScreen` state: `None` hides the root, and any other type shows it and
 * paints every listed renderer in the matching colour. The colours are fields, so a scene can set
 * its own shades.
 */
#include "gameplay/themes/green_screen.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "foundation/edition/state.h"
#include "foundation/edition/v.h"

void GreenScreen::Start() {
    V::State().GreenScreen.Bind(*this, [this](GreenScreenType type) { Show(type); });
}

void GreenScreen::Show(GreenScreenType type) const {
    Root->SetActive(type != GreenScreenType::None);
    // Leaves the materials as they are, since the hidden backdrop needs no colour.
    if (type == GreenScreenType::None) return;
    for (const Ref<Renderer>& renderer : MRs) {
        renderer->GetMaterial().colors[Material::kBaseColor] = ColorOf(type);
    }
}

Color GreenScreen::ColorOf(GreenScreenType type) const {
    switch (type) {
        case GreenScreenType::Green:
            return Green;
        case GreenScreenType::Magenta:
            return Magenta;
        case GreenScreenType::Blue:
            return Blue;
        case GreenScreenType::Red:
            return Red;
        case GreenScreenType::Gray:
            return Gray;
        // Any type without a case of its own gets black; `None` does not come here, because `Show`
        // returns first.
        default:
            return Black;
    }
}
