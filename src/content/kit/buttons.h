#pragma once

#include <functional>
#include <string>

#include "content/kit/style.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/toggle.h"

class VWindow;

namespace Kit {

/// Calls a handler of `owner` on each click; a routine that it returns runs by itself.
template <class Owner, class Handler>
void OnClick(Button& button, Owner& owner, Handler handler) {
    button.onClick.Subscribe(owner, [&owner, handler] { static_cast<void>(std::invoke(handler, owner)); });
}

/// What was built for a button, for the window that drives it.
struct ButtonParts {
    GameObject& object;
    Button& button;
    Image& face;
    /// Left of the label, and inactive while it has no sprite.
    Image& icon;
    Label& label;

    template <class Owner, class Handler>
    ButtonParts OnClick(Owner& owner, Handler handler) const {
        Kit::OnClick(button, owner, handler);
        return *this;
    }

    /// Makes a click close that window with that result.
    ButtonParts Closes(VWindow& window, bool actionDone = false) const;
};

struct ButtonLook {
    std::string text = {};
    Sprite icon = {};
    Tone tone = Tone::Green;
};

/// An icon and a text, centred together on a button's face.
struct Caption {
    GameObject& area;
    Image& icon;
    Label& label;
};

/// Sized by the button's height; an icon or a text that the look lacks is inactive.
Caption AddCaption(GameObject& button, std::string name, const ButtonLook& look);

/// Makes any object with a picture a button that gives under a press, clicks and reports its clicks.
Button& MakeClickable(GameObject& object);

/// A chunky button whose icon and text, either optional, are centred together and sized by its height.
ButtonParts AddButton(GameObject& parent, std::string name, const Box& box, const ButtonLook& look);

/// "CloseBtn", on the top right corner of a panel.
ButtonParts AddCloseButton(GameObject& panel);
/// The same, closing that window with false.
ButtonParts AddCloseButton(GameObject& panel, VWindow& window);

/// A sliding switch; it looks right at about 130 x 68.
Toggle& AddToggle(GameObject& parent, std::string name, const Box& box);

}  // namespace Kit
