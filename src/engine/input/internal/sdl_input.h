#pragma once

#include <SDL_events.h>

class WindowDevice;

/// Passes a keyboard, mouse or touch event of that window on to `Input`; ignores any other.
void SendToInput(const SDL_Event& event, const WindowDevice& window);
