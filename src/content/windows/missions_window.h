#pragma once

class UISystem;

void AddMissionsWindow(UISystem& ui);
