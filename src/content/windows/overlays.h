#pragma once

class UISystem;

/// What lies over the windows: the coin counter, the busy overlay, the two hands, the tutorial's blur, the
/// banner's backdrop and the canvases of the popups.
void AddOverlays(UISystem& ui);
