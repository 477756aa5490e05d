#pragma once

class UISystem;

/// The level map, which grows and shrinks with the levels sheet.
void AddLevelMap(UISystem& ui);
