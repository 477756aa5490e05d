#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/canvas_query.h"
#include "engine/gui/gui.h"
#include "engine/gui/internal/gui_font.h"
#include "engine/gui/internal/gui_input.h"

/// The widget library's state for one unbroken run of frames with widgets. The library works in real pixels
/// from the upper left, which keeps its text sharp.
class GuiContext final : public Object {
public:
    GuiContext();
    ~GuiContext() override;

    /// Pixels per screen unit, fixed for its life.
    float Scale() const { return scale_; }
    bool IsInFrame() const { return inFrame_; }
    void BeginFrame();
    void EndFrame();
    void Draw(SpriteBatch& batch);

    const GuiInput& Pointing() const { return input_; }
    GuiFont& FontFor(const GuiStyle& style);
    /// Left, top, right and bottom in whole pixels.
    ImVec4 ToPixels(const GuiRect& rect) const;
    /// Widgets are told apart by their place in the frame.
    int NextWidgetId() { return widgetCount_++; }

    /// Lists a widget for `CanvasQuery`, unless it is clipped away.
    void List(const GuiRect& rect, std::string_view name, std::string_view text, bool isButton);
    /// Keeps the pointer from the canvases under the rectangle.
    void Cover(const GuiRect& rect);
    /// Keeps the keyboard from the game in the next frame.
    void KeepKeyboard() { keepsKeyboard_ = true; }

private:
    /// In screen units; nothing when the present clip hides all of it.
    std::optional<Rect> VisiblePart(const GuiRect& rect) const;
    Rect ToScreen(const ImVec4& pixels) const;
    bool Covers(Vec2 screenPoint) const;
    void Collect(std::vector<VisibleItem>& visible) const;
    void DrawCommand(SpriteBatch& batch, const ImDrawList& list, const ImDrawCmd& command) const;

    float scale_;
    /// By size and boldness.
    std::map<std::pair<int, bool>, GuiFont> fonts_;
    GuiInput input_;
    bool inFrame_ = false;
    bool keepsKeyboard_ = false;
    int widgetCount_ = 0;
    std::vector<VisibleItem> items_;
    std::vector<Rect> covered_;
};
