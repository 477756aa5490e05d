/*
 * Draws immediate-mode widgets through Dear ImGui and turns the pointer and the wheel into clicks
 * and scroll distances. Widgets and measurements share one context, which Frame creates and begins
 * on demand, so whichever call comes first in a frame does the setup. Rectangles arrive in screen
 * units and become pixels before they reach the library, and measured text goes back the other
 * way. A widget's result comes from the same call that draws it.
 */
#include "engine/gui/gui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/gui/internal/gui_context.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

// Flipping y swaps the edges: on a screen 1000 units high, a rectangle at y 100 with height 50
// spans 850 to 900.
Rect GuiRect::ToScreen() const {
    return {{x, Screen::kSize.y - y - height}, {x + width, Screen::kSize.y - y}};
}

namespace Gui {
namespace {

/// In screen units.
constexpr float kDragThreshold = 14;
constexpr float kWheelStep = 120;
/// As a share of the font size.
constexpr float kSmallestShrink = 0.8f;

constexpr Color kHoverVeil = Colors::kWhite.WithAlpha(0.3f);
constexpr Color kPressVeil = Colors::kBlack.WithAlpha(0.2f);

std::optional<GuiContext> context;

/// The context, with this frame begun.
GuiContext& Frame() {
    if (context && context->IsInFrame()) return *context;
    // A context is built for one pixel scale and replaced when that changes. The line above
    // returns first within a frame, so the replacement falls only between frames.
    if (!context || context->Scale() != Display::PixelScale()) context.emplace();
    context->BeginFrame();
    return *context;
}

ImU32 Pack(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

ImRect Pixels(const GuiRect& rect) {
    return Frame().ToPixels(rect);
}

ImRect Padded(const GuiRect& rect, const GuiPadding& padding) {
    const Vec2 corner(padding.left, padding.top);
    const Vec2 taken = corner + Vec2(padding.right, padding.bottom);
    return Pixels({rect.x + corner.x, rect.y + corner.y, rect.width - taken.x, rect.height - taken.y});
}

/// 0 for no wrapping.
float WrapWidth(const ImRect& area, const GuiStyle& style) {
    // At least one pixel, because 0 would turn wrapping off where the padding has used up the
    // width.
    return style.wordWrap ? std::max(area.GetWidth(), 1.0f) : 0;
}

ImVec2 TextPixels(std::string_view text, const ImRect& area, const GuiStyle& style) {
    const ImFont& face = Frame().FontFor(style).Face();
    return face.CalcTextSizeA(face.FontSize, FLT_MAX, WrapWidth(area, style), text.begin(), text.end());
}

void Fill(const GuiRect& rect, Color color) {
    const ImRect pixels = Pixels(rect);
    ImGui::GetWindowDrawList()->AddRectFilled(pixels.Min, pixels.Max, Pack(color));
}

GuiStyle ShrunkToFit(std::string_view text, const ImRect& area, GuiStyle style) {
    // The cast drops the fraction, so size 18 may go down to 14. The loop stops at the first size
    // that fits; a line too wide even at the smallest is left for clipping.
    const int smallest = static_cast<int>(static_cast<float>(style.fontSize) * kSmallestShrink);
    while (style.fontSize > smallest && TextPixels(text, area, style).x > area.GetWidth()) --style.fontSize;
    return style;
}

void Write(const GuiRect& rect, std::string_view text, const GuiStyle& wanted) {
    // Text outside the current clip rectangle is not worth measuring. Callers still list the
    // widget.
    if (text.empty() || !ImGui::IsRectVisible(Pixels(rect).Min, Pixels(rect).Max)) return;
    const ImRect area = Padded(rect, wanted.padding);
    const GuiStyle style = wanted.wordWrap ? wanted : ShrunkToFit(text, area, wanted);
    const ImVec2 size = TextPixels(text, area, style);
    ImVec2 corner = area.Min;
    // Applies to both middle alignments. Text taller than the area sticks out evenly above and
    // below, whereas a centred line that is too wide starts at the left edge, so that its
    // beginning stays in view.
    if (style.alignment != GuiAlignment::UpperLeft) corner.y += std::round((area.GetHeight() - size.y) / 2);
    if (style.alignment == GuiAlignment::MiddleCentre)
        corner.x += std::max(area.GetWidth() - size.x, 0.0f) / 2;

    // The cut is at the whole rectangle and not at the padded area, so long text may run into the
    // padding first.
    const ImVec4 edges = Frame().ToPixels(rect);
    ImGui::PushFont(&Frame().FontFor(style).Face());
    // Null and 0 stand for the current font and its size, which is why the font is pushed first.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, Pack(style.textColor), text.begin(), text.end(),
                                        WrapWidth(area, style), &edges);
    ImGui::PopFont();
}

int DropUnlessAllowed(ImGuiInputTextCallbackData* typed) {
    const auto& allowed = *static_cast<const std::string_view*>(typed->UserData);
    // A result other than 0 makes the library drop the character: with "0123" allowed, a typed 7
    // is not found and gives 1.
    return std::ranges::find(allowed, typed->EventChar) == allowed.end();
}

/// Dresses the library's next text field; `PopFieldLook` undoes it.
void PushFieldLook(const GuiRect& rect, const GuiStyle& style) {
    const ImRect pixels = Pixels(rect);
    // Pushed before the padding is worked out, since GetFontSize below must give the size of this
    // font.
    ImGui::PushFont(&Frame().FontFor(style).Face());
    ImGui::PushStyleColor(ImGuiCol_FrameBg, Pack(style.background));
    ImGui::PushStyleColor(ImGuiCol_Text, Pack(style.textColor));
    // Half of the spare height goes above the line and half below: a 20 pixel font in a field of
    // 40 gets 10 each, which also makes the field as high as the rectangle.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {Padded(rect, style.padding).Min.x - pixels.Min.x,
                         std::max(pixels.GetHeight() - ImGui::GetFontSize(), 0.0f) / 2});
    ImGui::SetCursorScreenPos(pixels.Min);
    ImGui::SetNextItemWidth(std::max(pixels.GetWidth(), 1.0f));
}

void PopFieldLook() {
    // The counts must match PushFieldLook: one variable, two colours and one font.
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    ImGui::PopFont();
}

}  // namespace

void Box(const GuiRect& rect, Color color) {
    Fill(rect, color);
    Frame().Cover(rect);
}

void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    Fill(rect, style.background);
    Write(rect, text, style);
    Frame().List(rect, "Label", text, false);
}

bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style, std::string_view name) {
    // Comes before the direct library calls, because the conversion begins the frame that they
    // need.
    const ImRect pixels = Pixels(rect);
    // The id does not depend on the text, so two buttons with the same caption stay apart.
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(Frame().NextWidgetId());
    bool hovered = false;
    bool held = false;
    // ItemAdd returns false for a button that is clipped away; ButtonBehavior is then skipped, and
    // the button is neither clicked nor veiled.
    const bool clicked = ImGui::ItemAdd(pixels, id) && ImGui::ButtonBehavior(pixels, id, &hovered, &held);

    Box(rect, style.background);
    // Drawn between background and text, so the veil tints the button and leaves its caption
    // clear.
    if (hovered) Fill(rect, held ? kPressVeil : kHoverVeil);
    Write(rect, text, style);
    Frame().List(rect, name.empty() ? text : name, text, true);
    return clicked;
}

bool TextField(const GuiRect& rect, std::string& text, const GuiStyle& style, std::string_view name,
               std::string_view allowed) {
    const ClipScope clip(rect);
    PushFieldLook(rect, style);
    // All fields carry the same label below, and this id is what tells them apart.
    ImGui::PushID(Frame().NextWidgetId());
    const ImGuiInputTextFlags flags = allowed.empty() ? 0 : ImGuiInputTextFlags_CallbackCharFilter;
    // The filter runs only with the flag set, so an empty `allowed` lets all typing through. It
    // gets a pointer to the parameter, which is good for the length of this call.
    const bool edited = ImGui::InputText("##field", &text, flags, DropUnlessAllowed, &allowed);
    // Asks about the last item submitted, so no other widget may come between this and the field.
    if (ImGui::IsItemActive()) Frame().KeepKeyboard();
    ImGui::PopID();
    PopFieldLook();

    Frame().Cover(rect);
    Frame().List(rect, name.empty() ? "TextField" : name, text, true);
    return edited;
}

float LabelHeight(std::string_view text, float width, const GuiStyle& style) {
    const float textHeight = TextPixels(text, Padded({0, 0, width, 0}, style.padding), style).y;
    // At scale 2, text of 48 pixels is 24 units high, and 5 of padding above and below make 34.
    // The padding is in units already and must not be divided.
    return textHeight / Frame().Scale() + static_cast<float>(style.padding.top + style.padding.bottom);
}

float LabelWidth(std::string_view text, const GuiStyle& style) {
    GuiStyle oneLine = style;
    // Without wrapping the area has no influence on the measurement, so an empty one will do
    // below.
    oneLine.wordWrap = false;
    const float textWidth = TextPixels(text, {}, oneLine).x;
    return textWidth / Frame().Scale() + static_cast<float>(style.padding.left + style.padding.right);
}

float ScrollDistance(const GuiRect& rect) {
    const GuiInput& input = Frame().Pointing();
    if (!input.Pointer()) return 0;
    const Finger* finger = input.Pressing();
    // With no finger down the wheel counts, if the pointer is inside: a delta of -1 moves the
    // content up by 120.
    if (!finger) return rect.ToScreen().Contains(*input.Pointer()) ? -Input::WheelDelta() * kWheelStep : 0;

    // Measured from where the finger went down: 10 units of travel may still be a click, 20 are a
    // drag. Since the start point decides, a drag that began inside goes on when the finger leaves
    // the rectangle.
    const bool isDrag = std::abs(finger->position.y - finger->startPosition.y) > kDragThreshold;
    if (!isDrag || !rect.ToScreen().Contains(finger->startPosition)) return 0;
    // The widget under the finger travels with it, and would otherwise be clicked when it lifts.
    ImGui::ClearActiveID();
    return finger->delta.y;
}

ClipScope::ClipScope(const GuiRect& rect) {
    const ImRect pixels = Pixels(rect);
    // True intersects this with the clip already in force, so an inner scope cannot show more than
    // the outer one.
    ImGui::PushClipRect(pixels.Min, pixels.Max, true);
}

ClipScope::~ClipScope() {
    ImGui::PopClipRect();
}

void EndFrame() {
    // After a frame with widgets the context stays for Draw; after one without, it is freed, and
    // Draw then does nothing.
    if (context && context->IsInFrame()) {
        context->EndFrame();
    } else {
        context.reset();
    }
}

void Draw(SpriteBatch& batch) {
    if (context) context->Draw(batch);
}

void Shutdown() {
    context.reset();
}

}  // namespace Gui
