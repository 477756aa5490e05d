#pragma once

class UISystem;

/// The window that sells lives, and its twin for when they are full.
void AddMoreLives(UISystem& ui);
