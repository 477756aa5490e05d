/*
 * Builds two dialogs on the same layer: one that offers lives for coins or a video, and one that
 * says they are full. The first binds its buttons to a GetMoreLivesCanvas and gives it the labels
 * that change: the number of lives, the time and the price. The second has fixed text and needs no
 * class of its own. AddMoreLives files both canvases with the UISystem.
 */
#include "content/windows/more_lives.h"

#include "content/kit/flourishes.h"
#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "engine/canvas/layout_group.h"
#include "screens/ui_system.h"
#include "screens/windows/get_more_lives_canvas.h"

namespace {

constexpr Color kHeartGlow = Color::Hex(0xffa0b0);

Canvas& AddLivesOffer(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "GetMoreLivesCanvas", Kit::Layer::MoreLives, "More lives", {620, 860});
    // Added before the contents, since the labels are stored in it and the buttons are bound to
    // it.
    auto& window = canvas.Add<GetMoreLivesCanvas>();
    GameObject& heart = Kit::AddShowpiece(panel, {0, 190}, 200, Kit::Icon("heart"), kHeartGlow).GetObject();
    // Sits on the heart as its child, so its position counts from the heart and it follows the
    // heart's movements.
    window.LivesText =
        AddLabel(heart, "Lives", {.position = {0, 6}, .size = {120, 110}}, "", Kit::Heading(84));

    // The clock and its two lines make one block in the middle, whatever the time takes.
    GameObject& countdown = AddBox(panel, "Countdown", {.position = {0, -30}, .size = {520, 90}});
    countdown.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = 20});
    Kit::AddIcon(countdown, "Clock", {0, 0}, 72, Kit::Icon("clock"));
    // The width of 0 is only a start: ResizeWidth below fits it to the text, and the layout group
    // then places clock and text by their true widths.
    window.RefillText = AddLabel(countdown, "Timer", {.size = {0, 90}}, "", Kit::Body(32));
    window.RefillText->fit = TextFit::ResizeWidth;

    // The 5 is written into the text, so it has to be kept in step with the real limit by hand.
    GameObject& refill =
        Kit::AddOfferRow(panel, {0, -168}, Kit::Icon("heart_pile"), "Refill", "Up to 5 lives");
    // The "0" holds the place of the price. The label is taken from the end of the chain, after
    // the click is bound.
    window.RefillCostText =
        Kit::AddButton(refill, "RefillBtn", Kit::kOfferButtonBox, {.text = "0", .icon = Kit::Icon("coin")})
            .OnClick(window, &GetMoreLivesCanvas::ClickBuyWithCoins)
            .label;

    GameObject& oneMore = Kit::AddOfferRow(panel, {0, -308}, Kit::Icon("heart"), "One life", "For a video");
    Kit::AddVideoButton(oneMore, "AdBtn", Kit::kOfferButtonBox, "FREE")
        .OnClick(window, &GetMoreLivesCanvas::ClickWatchAd);
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

Canvas& AddLivesFull(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "GetMoreLivesMaxCanvas", Kit::Layer::MoreLives, "Full lives", {600, 720});
    // The plain base window is enough, as both buttons here only close it.
    auto& window = canvas.Add<VWindow>();
    GameObject& heart = Kit::AddShowpiece(panel, {0, 105}, 210, Kit::Icon("heart"), kHeartGlow).GetObject();
    AddLabel(heart, "Lives", {.position = {0, 10}, .size = {140, 80}}, "MAX", Kit::Heading(54));
    AddLabel(panel, "Text", {.position = {0, -125}, .size = {500, 90}},
             "Your lives are full.\nOff to the maze!", Kit::Body());
    Kit::AddButton(panel, "OkBtn", {.position = {0, -250}, .size = {320, 108}}, {.text = "Great"})
        .Closes(window);
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

}  // namespace

void AddMoreLives(UISystem& ui) {
    ui.GetMoreLivesCanvas = AddLivesOffer(ui.GetObject());
    ui.GetMoreLivesMaxCanvas = AddLivesFull(ui.GetObject());
}
