#pragma once

/// Creates every object of the game's one scene.
void BuildMainScene();
