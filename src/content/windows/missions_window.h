#pragma once

class UISystem;

/// The missions window, with a row for each slot.
void AddMissionsWindow(UISystem& ui);
