#pragma once

class UISystem;

/// The reward wheel with its prizes.
void AddWheel(UISystem& ui);
