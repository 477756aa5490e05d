#include "content/windows/more_lives.h"

#include <string>
#include <utility>

#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/windows/prize_looks.h"
#include "screens/ui_system.h"
#include "screens/windows/get_more_lives_canvas.h"

namespace {

constexpr Color kHeartGlow = Color::Hex(0xffa0b0);
constexpr Box kOfferButton{.position = {138, -2}, .size = {228, 88}};

/// A row that says what an offer gives, with room for its button on the right.
GameObject& AddOfferRow(GameObject& panel, float y, Sprite icon, std::string gives) {
    GameObject& row = Kit::AddRow(panel, "Offer", {.position = {0, y}, .size = {536, 120}});
    Kit::AddIcon(row, "Icon", {-210, -2}, 84, std::move(icon));
    AddLabel(row, "Gives", {.position = {-72, 0}, .size = {176, 90}}, std::move(gives),
             Kit::Body(34, Anchor::kLeft));
    return row;
}

Canvas& AddLivesOffer(GameObject& root) {
    const auto dialog =
        Kit::AddDialog(root, "GetMoreLivesCanvas", Kit::Layer::MoreLives, "More lives", {620, 860});
    GetMoreLivesCanvas& window = dialog.canvas.Add<GetMoreLivesCanvas>();
    GameObject& heart = AddShowpiece(dialog.panel, {0, 190}, 200, Kit::Icon("heart"), kHeartGlow).GetObject();
    window.LivesText =
        AddLabel(heart, "Lives", {.position = {0, 6}, .size = {120, 110}}, "", Kit::Heading(84));

    Kit::AddIcon(dialog.panel, "Clock", {-92, -30}, 72, Kit::Icon("clock"));
    window.RefillText = AddLabel(dialog.panel, "Timer", {.position = {72, -30}, .size = {220, 90}}, "",
                                 Kit::Body(32, Anchor::kLeft));

    window.RefillCostText =
        Kit::AddButton(AddOfferRow(dialog.panel, -170, Kit::Icon("heart_pile"), "Refill to 5"), "RefillBtn",
                       kOfferButton, {.text = "0", .icon = Kit::Icon("coin")})
            .OnClick(window, &GetMoreLivesCanvas::ClickBuyWithCoins)
            .label;
    Kit::AddVideoButton(AddOfferRow(dialog.panel, -308, Kit::Icon("heart"), "One more"), "AdBtn",
                        kOfferButton, "FREE")
        .OnClick(window, &GetMoreLivesCanvas::ClickWatchAd);
    Kit::AddCloseButton(dialog.panel, window);
    return dialog.canvas.Get<Canvas>();
}

Canvas& AddLivesFull(GameObject& root) {
    const auto dialog =
        Kit::AddDialog(root, "GetMoreLivesMaxCanvas", Kit::Layer::MoreLives, "Full lives", {600, 720});
    VWindow& window = dialog.canvas.Add<VWindow>();
    GameObject& heart = AddShowpiece(dialog.panel, {0, 105}, 210, Kit::Icon("heart"), kHeartGlow).GetObject();
    AddLabel(heart, "Lives", {.position = {0, 10}, .size = {140, 80}}, "MAX", Kit::Heading(54));
    AddLabel(dialog.panel, "Text", {.position = {0, -125}, .size = {500, 90}},
             "Your lives are full.\nOff to the maze!", Kit::Body());
    Kit::AddButton(dialog.panel, "OkBtn", {.position = {0, -250}, .size = {320, 108}}, {.text = "Great"})
        .OnClick(window, [](VWindow& full) { full.Close(); });
    Kit::AddCloseButton(dialog.panel, window);
    return dialog.canvas.Get<Canvas>();
}

}  // namespace

void AddMoreLives(UISystem& ui) {
    ui.GetMoreLivesCanvas = AddLivesOffer(ui.GetObject());
    ui.GetMoreLivesMaxCanvas = AddLivesFull(ui.GetObject());
}
