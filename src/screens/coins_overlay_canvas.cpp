#include "screens/coins_overlay_canvas.h"

#include <string>

#include "engine/canvas/label.h"
#include "foundation/edition/v.h"

void CoinsOverlayCanvas::Start() {
    V::State().Coins.Bind(*this, [this](int coins) { CoinsText->text = std::to_string(coins); });
}
