#pragma once

/// Stocks the store, and adds ads, purchases and the rating prompt to the scene being built.
void AddMonetisation();
