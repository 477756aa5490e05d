/*
 * Runs the widget library from BeginFrame to EndFrame and turns its output into sprite batch
 * triangles. BeginFrame feeds the input and opens one window over the whole screen; while it is
 * open, widgets take ids, list themselves and cover areas. EndFrame renders and passes on whether
 * the keyboard was kept. Draw reads the finished draw lists, so it belongs after EndFrame and
 * before the next BeginFrame. Listed items and covered areas last until that next BeginFrame, and
 * meanwhile answer the canvas system's questions.
 */
#include "engine/gui/internal/gui_context.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/canvas/canvas_system.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

namespace {

/// The library insists that time moves.
constexpr float kShortestFrameSec = 0.0001f;

constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                                         ImGuiWindowFlags_NoScrollWithMouse;

}  // namespace

GuiContext::GuiContext() : scale_(Display::PixelScale()) {
    // The context borrows this font's sheet and does not own it. The destructor destroys the
    // context in its body, before the fonts go with the other members.
    ImGui::CreateContext(&FontFor({}).Sheet());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = {Screen::kSize.x * scale_, Screen::kSize.y * scale_};
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    GuiInput::Configure(io);
    ImGui::GetStyle().WindowPadding = {0, 0};
    ImGui::GetStyle().WindowBorderSize = 0;

    CanvasQuery::OnCollect().Subscribe(*this,
                                       [this](std::vector<VisibleItem>& visible) { Collect(visible); });
    CanvasSystem::SetPointerCover([this](Vec2 point) { return Covers(point); });
}

GuiContext::~GuiContext() {
    // Closing an open frame may capture the keyboard again, so the release has to come after it.
    if (inFrame_) EndFrame();
    Input::SetKeyboardCaptured(false);
    CanvasSystem::SetPointerCover({});
    ImGui::DestroyContext();
}

void GuiContext::BeginFrame() {
    inFrame_ = true;
    keepsKeyboard_ = false;
    widgetCount_ = 0;
    items_.clear();
    covered_.clear();

    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrameSec);
    input_.Feed(io, scale_);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr, kBareWindow);
}

void GuiContext::EndFrame() {
    inFrame_ = false;
    ImGui::End();
    ImGui::Render();
    Input::SetKeyboardCaptured(keepsKeyboard_);
}

void GuiContext::Draw(SpriteBatch& batch) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    batch.SetView({});
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // An empty command has no smallest index for DrawCommand to find.
            if (command.ElemCount > 0) DrawCommand(batch, *list, command);
        }
    }
}

void GuiContext::DrawCommand(SpriteBatch& batch, const ImDrawList& list, const ImDrawCmd& command) const {
    const std::span used(&list.IdxBuffer[static_cast<int>(command.IdxOffset)], command.ElemCount);
    // Copies just the stretch of vertices in use and counts from its start: indices 40, 41, 42,
    // 40, 42, 43 become 0, 1, 2, 0, 2, 3 over four vertices.
    const auto [first, last] = std::ranges::minmax(used);
    std::vector<int> indices;
    for (const ImDrawIdx index : used) indices.push_back(index - first);

    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex :
         std::span(list.VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back(
            {{vertex.pos.x, vertex.pos.y}, {color.x, color.y, color.z, color.w}, {vertex.uv.x, vertex.uv.y}});
    }

    const AtlasRegion& sheet = static_cast<GuiFont*>(command.TextureId)->RegionIn(batch.Atlas());
    batch.PushClip(ToScreen(command.ClipRect));
    // Pixels count down from the top and screen units up from the bottom: at a scale of 2, pixel
    // (100, 50) lands 50 units from the left and 25 below the top.
    batch.DrawTriangles(sheet, vertices, indices,
                        Affine::From({0, Screen::kSize.y}, 0, Vec2{1, -1} / scale_));
    batch.PopClip();
}

GuiFont& GuiContext::FontFor(const GuiStyle& style) {
    const float pixelSize = static_cast<float>(style.fontSize) * scale_;
    // Map nodes stay where they are, which matters because each sheet holds its font's address as
    // its texture id.
    return fonts_.try_emplace({style.fontSize, style.bold}, pixelSize, style.bold).first->second;
}

ImVec4 GuiContext::ToPixels(const GuiRect& rect) const {
    // Edges are rounded, not widths, so that neighbours meet: at a scale of 1.5, a rectangle from
    // 1 to 2 ends at pixel 3, where the next one starts.
    const auto snap = [this](float units) { return std::round(units * scale_); };
    return {snap(rect.x), snap(rect.y), snap(rect.x + rect.width), snap(rect.y + rect.height)};
}

Rect GuiContext::ToScreen(const ImVec4& pixels) const {
    return GuiRect{pixels.x / scale_, pixels.y / scale_, (pixels.z - pixels.x) / scale_,
                   (pixels.w - pixels.y) / scale_}
        .ToScreen();
}

std::optional<Rect> GuiContext::VisiblePart(const GuiRect& rect) const {
    const ImVec2 clipMin = ImGui::GetWindowDrawList()->GetClipRectMin();
    const ImVec2 clipMax = ImGui::GetWindowDrawList()->GetClipRectMax();
    const Rect clip = ToScreen({clipMin.x, clipMin.y, clipMax.x, clipMax.y});
    const Rect whole = rect.ToScreen();
    const Rect part{glm::max(whole.min, clip.min), glm::min(whole.max, clip.max)};
    return part.Size().x > 0 && part.Size().y > 0 ? std::optional(part) : std::nullopt;
}

void GuiContext::List(const GuiRect& rect, std::string_view name, std::string_view text, bool isButton) {
    if (const auto part = VisiblePart(rect))
        items_.push_back({std::string(name), std::string(text), isButton, part->Centre()});
}

void GuiContext::Cover(const GuiRect& rect) {
    if (const auto part = VisiblePart(rect)) covered_.push_back(*part);
}

bool GuiContext::Covers(Vec2 screenPoint) const {
    const auto holdsPoint = [screenPoint](const Rect& rect) { return rect.Contains(screenPoint); };
    // A canvas above the widgets takes the pointer back even inside a covered rectangle.
    return std::ranges::any_of(covered_, holdsPoint) && !LiesOverGui(CanvasQuery::HitTest(screenPoint));
}

void GuiContext::Collect(std::vector<VisibleItem>& visible) const {
    // Widgets go in before the first item that lies over them, or at the end when there is none.
    // This relies on the list running from back to front.
    const auto firstAbove =
        std::ranges::find_if(visible, [](const VisibleItem& item) { return LiesOverGui(item.object.Get()); });
    visible.insert(firstAbove, items_.begin(), items_.end());
}
