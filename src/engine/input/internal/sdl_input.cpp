/*
 * Sorts SDL events by type and forwards them to the input queue, with positions converted to
 * screen units by the window. Keys are matched by name, and events without a counterpart are
 * dropped.
 */
#include "engine/input/internal/sdl_input.h"

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/internal/window_device.h"

namespace {

// The table is asked first, because SDL calls these keys by names ParseKey does not know, such as
// "Left Shift" for LShift.
std::optional<Key> KeyFor(SDL_Keycode code) {
    // clang-format off
    static const std::map<SDL_Keycode, Key> kNamedDifferently = {
        {SDLK_KP_ENTER, Key::Return}, {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_LSHIFT, Key::LShift}, {SDLK_RSHIFT, Key::RShift},
        {SDLK_LCTRL, Key::LCtrl}, {SDLK_RCTRL, Key::RCtrl},
        {SDLK_LALT, Key::LAlt}, {SDLK_RALT, Key::RAlt},
    };
    // clang-format on
    const auto found = kNamedDifferently.find(code);
    // A name that matches no key gives nothing, so "Keypad 1" is ignored and not taken for the
    // digit.
    return found != kNamedDifferently.end() ? found->second : ParseKey(SDL_GetKeyName(code));
}

void SendTouch(const SDL_TouchFingerEvent& touch, TouchPhase phase, const WindowDevice& window) {
    // A laptop's touch pad reports fingers too, but moves the pointer with them.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as fractions of the window, unlike the mouse: 0.5 across a window 800 wide
    // becomes 400 before the conversion to screen units.
    Input::SendTouch(touch.fingerId, phase, window.ToScreen(Vec2{touch.x, touch.y} * window.WindowSize()));
}

}  // namespace

void SendToInput(const SDL_Event& event, const WindowDevice& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyFor(event.key.keysym.sym))
                Input::SendKey(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT:
            return Input::SendText(event.text.text);
        case SDL_MOUSEMOTION:
            return Input::SendMouseMove(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons must not pass, since they would press and lift the one finger that
            // stands for the primary button.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::SendMouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                                          window.ToScreen(Vec2(event.button.x, event.button.y)));
        case SDL_MOUSEWHEEL:
            return Input::SendWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            return SendTouch(event.tfinger, TouchPhase::Began, window);
        case SDL_FINGERMOTION:
            return SendTouch(event.tfinger, TouchPhase::Held, window);
        case SDL_FINGERUP:
            return SendTouch(event.tfinger, TouchPhase::Ended, window);
        default:
            break;
    }
}
