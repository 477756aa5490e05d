#pragma once

/// Starts the headless game, once for all benchmarks, on a fresh data folder and without windows or ads.
void EnsureGameIsRunning();
