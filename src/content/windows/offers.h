#pragma once

class UISystem;

/// The windows that ask for something: remove ads, rate us and free coins.
void AddOffers(UISystem& ui);
