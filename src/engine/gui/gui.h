#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

class SpriteBatch;

/// A rectangle in screen units, measured from the upper left corner of the screen with y pointing down.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The same area in the space of touches, where y points up.
    Rect ToScreen() const;
    bool operator==(const GuiRect&) const = default;
};

/// An inner margin in screen units.
struct GuiPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const GuiPadding&) const = default;
};

enum class GuiAlignment { UpperLeft, MiddleLeft, MiddleCentre };

/// The look of a widget. A line that is too wide shrinks a little; what still does not fit is cut off.
struct GuiStyle {
    Color background = Colors::kClear;
    Color textColor = Colors::kBlack;
    GuiPadding padding = {};
    GuiAlignment alignment = GuiAlignment::UpperLeft;
    /// In screen units.
    int fontSize = 20;
    bool bold = false;
    bool wordWrap = false;
};

/// Immediate-mode widgets, called anew in every `Component::OnGui`. Nothing is loaded before the first call,
/// and a frame without a call does no work. A `name` is what `CanvasQuery` lists the widget as.
namespace Gui {

/// The widgets lie over the canvases up to this sorting order, and under the others.
inline constexpr int kSortingOrder = 20000;

void Box(const GuiRect& rect, Color color);
/// Lets the pointer through.
void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style);
/// True in the frame in which it is clicked. Its name is its text unless one is given.
bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style, std::string_view name = {});
/// One line; true when this frame's typing changed `text`. Takes only the `allowed` characters, if any are
/// given. While it has the caret, the game sees no keys.
bool TextField(const GuiRect& rect, std::string& text, const GuiStyle& style, std::string_view name = {},
               std::string_view allowed = {});

/// The height in screen units that a label of that width needs.
float LabelHeight(std::string_view text, float width, const GuiStyle& style);
/// The width in screen units that a label needs to show the text unshrunk on one line.
float LabelWidth(std::string_view text, const GuiStyle& style);

/// How far this frame's wheel turns and drags inside the rectangle move its content up, in screen units.
float ScrollDistance(const GuiRect& rect);

/// While it lives, widgets are seen and clicked only inside the rectangle.
class ClipScope {
public:
    explicit ClipScope(const GuiRect& rect);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope();
};

/// For the frame loop: closes this frame's widgets, after the GUI hooks.
void EndFrame();
/// For the frame loop.
void Draw(SpriteBatch& batch);
void Shutdown();

}  // namespace Gui
