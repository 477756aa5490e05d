#pragma once

/// Adds the sky, the scenery of every theme and the placer of background decorations to the scene.
void AddBackdrops();
