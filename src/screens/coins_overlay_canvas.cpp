/*
 * Ties the coin label to the stored coins on start.
 */
#include "screens/coins_overlay_canvas.h"

#include "engine/canvas/label.h"
#include "foundation/edition/v.h"
#include "screens/readouts.h"

void CoinsOverlayCanvas::Start() {
    BindNumber(*CoinsText, V::State().Coins);
}
