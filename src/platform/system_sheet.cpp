/*
 * Builds a card on a canvas of its own and reports which choice closed it. Open creates the
 * object, and Build gives it the dimmer, the card and the opening tweens. The Add methods then
 * append to the card, whose vertical layout stacks the parts in the order of the calls. AddChoice
 * connects a button to Dismiss, which completes the task that Answer hands out. Build has to run
 * before anything is added, because the parts all go into card_.
 */
#include "platform/system_sheet.h"

#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace {

constexpr Color kDim = Color::Hex(0x0B1020, 0.6f);
constexpr Color kShadow = Colors::kBlack.WithAlpha(0.4f);
constexpr Color kCard = Color::Hex(0xFBFCFF);
constexpr Color kInk = Color::Hex(0x1C2438);
constexpr Color kSoftInk = Color::Hex(0x414B66);
constexpr Color kPaleInk = Color::Hex(0x727C96);
constexpr Color kAccent = Color::Hex(0x2F6FED);
constexpr Color kPlainButton = Color::Hex(0xE6EBF7);

constexpr float kPadding = 40;
constexpr float kSpacing = 22;
constexpr float kCornerRadius = 40;
constexpr float kButtonHeight = 88;
constexpr float kButtonGap = 16;
constexpr float kAppearSec = 0.16f;

GameObject& AddCard(GameObject& sheet) {
    // The width is 500 + 2 * 40 = 580, so 500 remain between the paddings. The height starts at 0
    // and is left to the layout's fitHeight.
    GameObject& card = AddBox(sheet, "Card", {.size = {SystemSheet::kContentWidth + 2 * kPadding, 0}});
    card.Add<VerticalLayoutGroup>(
        LayoutOptions{.spacing = kSpacing, .padding = Insets::All(kPadding), .fitHeight = true});

    // Without a rectangle of its own, this is as large as the card and left out of its layout.
    GameObject& backing = card.AddChild("Backing");
    AddStretched(backing, "Shadow", {-36, -22, -36, -50}).Add<Image>(kShadow, 2 * kCornerRadius).softness =
        72;
    AddStretched(backing, "Face").Add<Image>(kCard, kCornerRadius);
    return card;
}

void ShareWidthEqually(const GameObject& row) {
    const auto count = static_cast<float>(row.Children().size());
    // One button gets 500, two get (500 - 16) / 2 = 242 and three get (500 - 32) / 3 = 156. The
    // row must not be empty, as the count is the divisor.
    const float width = (SystemSheet::kContentWidth - (count - 1) * kButtonGap) / count;
    for (const GameObject* button : row.Children())
        button->Get<RectTransform>().SetSize({width, kButtonHeight});
}

}  // namespace

SystemSheet& SystemSheet::Open(std::string name) {
    // The component is added and built inside the callback, so the sheet returned below already
    // has its card.
    GameObject& object =
        Scene::Build(std::move(name), nullptr, [](GameObject& root) { root.Add<SystemSheet>().Build(); });
    object.KeepAcrossScenes();
    return object.Get<SystemSheet>();
}

Label& SystemSheet::AddTitle(std::string text) {
    Label& label = AddParagraph("Title", std::move(text), 40);
    label.bold = true;
    label.color = kInk;
    return label;
}

Label& SystemSheet::AddText(std::string text) {
    return AddParagraph("Message", std::move(text), 30);
}

Label& SystemSheet::AddNote(std::string text) {
    Label& label = AddParagraph("Note", std::move(text), 23);
    label.color = kPaleInk;
    return label;
}

GameObject& SystemSheet::AddArea(std::string name, float height) {
    return AddBox(*card_, std::move(name), {.size = {kContentWidth, height}});
}

Button& SystemSheet::AddButton(std::string name, std::string caption, SheetButtonLook look) {
    const bool accent = look == SheetButtonLook::Accent;
    GameObject& row = ButtonRow();
    // The size stays empty here because ShareWidthEqually sets it below.
    GameObject& object = AddImage(row, std::move(name), {}, accent ? kAccent : kPlainButton, 26).GetObject();
    AddStretched(object, "Caption", Insets::Sides(18, 8))
        .Add<Label>(
            std::move(caption),
            TextStyle{
                .fontSize = 31, .color = accent ? Colors::kWhite : kAccent, .bold = true, .wrap = true});
    // This has to follow the adding of the new button, which counts towards the shared width.
    // Buttons already in the row shrink to make room.
    ShareWidthEqually(row);
    return object.Add<Button>();
}

Button& SystemSheet::AddChoice(int answer, std::string name, std::string caption, SheetButtonLook look) {
    Button& button = AddButton(std::move(name), std::move(caption), look);
    button.onClick.Subscribe(*this, [this, answer] { Dismiss(answer); });
    return button;
}

void SystemSheet::Dismiss(int answer) {
    GetObject().SetActive(false);
    GetObject().Destroy();
    // The answer comes last, so code that waits for it finds the sheet already hidden.
    answer_.SetResult(answer);
}

void SystemSheet::Build() {
    GameObject& root = GetObject();
    root.Add<Canvas>(kSortingOrder);
    AddStretched(root, "Dim").Add<Image>(kDim);
    card_ = AddCard(root);

    CanvasGroup& group = root.Add<CanvasGroup>();
    // From() makes 0.3 and 0.92 the starting values, and the tweens end at what the group and the
    // card have now. Unscaled time keeps them running while the game's time scale is 0.
    Tweens::Fade(group, 0.3f, kAppearSec).From().SetUnscaled();
    Tweens::Scale(*card_, 0.92f, kAppearSec).From().SetUnscaled();
}

Label& SystemSheet::AddParagraph(std::string name, std::string text, float fontSize) {
    const TextStyle style{
        .fontSize = fontSize, .color = kSoftInk, .wrap = true, .fit = TextFit::ResizeHeight};
    // The area starts with no height, and the label's ResizeHeight fit gives it that of the
    // wrapped text.
    return AddArea(std::move(name), 0).Add<Label>(std::move(text), style);
}

GameObject& SystemSheet::ButtonRow() {
    // A row is reused only while it is the card's last child, so a text added in between starts a
    // new one. The backing is a child from the start, so back() has an element even before the
    // first button.
    if (buttonRow_.Get() == card_->Children().back()) return *buttonRow_;
    // The row is 88 + 22 / 2 = 99 high with its buttons at the bottom, which leaves 11 more units
    // above them than the card's own spacing.
    buttonRow_ = AddArea("Buttons", kButtonHeight + kSpacing / 2);
    buttonRow_->Add<HorizontalLayoutGroup>(
        LayoutOptions{.spacing = kButtonGap, .alignment = Anchor::kBottom});
    return *buttonRow_;
}
