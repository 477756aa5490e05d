/*
 * Translates the engine's input state into the widget library's once per frame. Configure must run
 * first, since the key map it fills tells the keyboard feed where to write. Feed then picks the
 * finger to follow, derives the pointer from it or from the mouse, and flips that position into
 * pixels from the top.
 */
#include "engine/gui/internal/gui_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include <imgui.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/gui/gui.h"
#include "engine/render/display.h"

namespace {

// clang-format off
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home}, {ImGuiKey_End, Key::End},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Return}, {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A}, {ImGuiKey_C, Key::C}, {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X}, {ImGuiKey_Y, Key::Y}, {ImGuiKey_Z, Key::Z},
};
// clang-format on

void FeedKeyboard(ImGuiIO& io) {
    // Reads raw keys because a text field captures the keyboard, and GetKey would then report
    // nothing to the very field that is being typed in.
    for (const auto& [role, key] : kEditingKeys) io.KeysDown[io.KeyMap[role]] = Input::GetRawKey(key);
    io.KeyCtrl = Input::GetRawKey(Key::LCtrl) || Input::GetRawKey(Key::RCtrl);
    io.KeyShift = Input::GetRawKey(Key::LShift) || Input::GetRawKey(Key::RShift);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

}  // namespace

bool LiesOverGui(const GameObject* object) {
    const Canvas* canvas = object ? object->FindInParents<Canvas>() : nullptr;
    return canvas && canvas->sortingOrder > Gui::kSortingOrder;
}

void GuiInput::Configure(ImGuiIO& io) {
    for (const auto& [role, key] : kEditingKeys) io.KeyMap[role] = static_cast<int>(key);
    io.SetClipboardTextFn = [](void*, const char* text) { Display::SetClipboardText(text); };
    io.GetClipboardTextFn = [](void*) {
        // The library reads the returned pointer after this function has ended, so the text must
        // outlive the call.
        static std::string text;
        text = Display::ClipboardText();
        return text.c_str();
    };
}

void GuiInput::Feed(ImGuiIO& io, float scale) {
    FeedKeyboard(io);
    FollowPointer();
    const Finger* finger = Pressing();
    // A lifted finger is still listed for one frame, so the button goes up while the pointer is at
    // the place of release.
    io.MouseDown[0] = finger && finger->phase != TouchPhase::Ended;
    io.MousePos = pointer_ ? ImVec2(pointer_->x * scale, (Screen::kSize.y - pointer_->y) * scale)
                           : ImVec2(-FLT_MAX, -FLT_MAX);
}

const Finger* GuiInput::Pressing() const {
    if (!fingerId_) return nullptr;
    const auto found = std::ranges::find(Input::Fingers(), *fingerId_, &Finger::id);
    return found == Input::Fingers().end() ? nullptr : &*found;
}

void GuiInput::FollowPointer() {
    // A finger that was down before the widgets appeared must not click whatever appears under it.
    if (!Pressing()) {
        // The search is for a fresh press, and it runs only once the followed finger has left the
        // list, so a second finger cannot take over a press.
        const auto began = std::ranges::find(Input::Fingers(), TouchPhase::Began, &Finger::phase);
        fingerId_ = began == Input::Fingers().end() ? std::nullopt : std::optional(began->id);
    }
    const Finger* finger = Pressing();
    pointer_ = finger ? finger->position : Input::MousePosition();
    if (LiesOverGui(CanvasQuery::HitTest(*pointer_))) pointer_.reset();
}
