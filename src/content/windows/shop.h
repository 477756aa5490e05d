#pragma once

class UISystem;

/// The shop.
void AddShop(UISystem& ui);
