#pragma once

class UISystem;

/// The HUD, with the pause menu and the exit confirmation that it leads to.
void AddGameHud(UISystem& ui);
