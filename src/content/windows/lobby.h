#pragma once

class UISystem;

/// The lobby, and the settings that its gear opens.
void AddLobby(UISystem& ui);
