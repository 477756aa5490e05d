#pragma once

class UISystem;

/// The free-chest window and the claim window.
void AddChest(UISystem& ui);
