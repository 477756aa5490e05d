#pragma once

class Canvas;

namespace Effects {

/// Starts to fade a canvas with a canvas group in after activating it, or out before deactivating it.
void SetActiveFade(Canvas& canvas, bool active, float duration);

}  // namespace Effects
