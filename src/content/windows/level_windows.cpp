/*
 * Builds the five windows around a level: its start, the offer to revive, the loss, the win and
 * the rise to a new level. Each builder makes a hero dialog, adds the window component to its
 * canvas, fills the panel and hands the component the parts that change at run time. Texts built
 * empty or as "0" are such parts. The chest offer, the main button's box and the panel width are
 * shared, so a change to one of them shows in several windows.
 */
#include "content/windows/level_windows.h"

#include <string>
#include <tuple>

#include "content/kit/buttons.h"
#include "content/kit/flourishes.h"
#include "content/kit/hero_dialog.h"
#include "content/kit/meta_button.h"
#include "content/kit/stars.h"
#include "content/kit/widgets.h"
#include "engine/canvas/layout_group.h"
#include "screens/ui_system.h"
#include "screens/windows/level_lost_canvas.h"
#include "screens/windows/level_revive_canvas.h"
#include "screens/windows/level_start_canvas.h"
#include "screens/windows/level_up_canvas.h"
#include "screens/windows/level_won_canvas.h"

namespace {

constexpr float kPanelWidth = 600;
constexpr float kRowWidth = 520;
// Anchored to the panel's lower edge, so that the same box fits panels from 600 to 730 high.
constexpr Box kMainButtonBox{.position = {0, 106}, .size = {400, 112}, .anchor = Anchor::kBottom};

// Works for any window class that has a ClickOpenChest method and is used by the lost and the won
// window. The returned button goes into the window's ChestBtn.
template <class Window>
MetaButton& AddChestOffer(GameObject& parent, Vec2 position, Window& window) {
    GameObject& row = Kit::AddOfferRow(parent, position, Kit::Icon("chest"), "Chest", "Win a prize");
    const auto button = Kit::AddMetaButton(row, "ChestBtn", Kit::kOfferButtonBox,
                                           {.text = "Open", .allowAd = true, .allowCoins = true});
    button.OnClick(window, &Window::ClickOpenChest);
    return button.meta;
}

Canvas& AddLevelStart(GameObject& root) {
    const auto [canvas, panel, title] = Kit::AddHeroDialog(root, "LevelStartCanvas", Kit::Layer::LevelWindows,
                                                           "", {kPanelWidth, 620}, Kit::Mood::Ready);
    auto& window = canvas.Add<LevelStartCanvas>();
    window.LevelText = title;
    // AddStarArch returns the stars together, and tie spreads them over the window's three fields
    // in order.
    std::tie(window.Star1, window.Star2, window.Star3) = Kit::AddStarArch(panel, {0, 140});

    GameObject& row = Kit::AddOfferRow(panel, {0, -44}, Kit::Icon("shield"), "Shield", "Stops one hit");
    window.ShieldsCountText = Kit::AddStock(row, {-164, -32});
    // The window keeps only the button's label, since the price is the part that changes. The "0"
    // holds its place until then.
    window.ShieldCostText =
        Kit::AddButton(row, "BuyShieldBtn", Kit::kOfferButtonBox,
                       {.text = "0", .icon = Kit::Icon("coin"), .tone = Kit::Tone::Yellow})
            .OnClick(window, &LevelStartCanvas::ClickBuyShield)
            .label;

    Kit::AddButton(panel, "PlayBtn", kMainButtonBox, {.text = "Play", .icon = Kit::Icon("play")})
        .OnClick(window, &LevelStartCanvas::ClickPlay);
    Kit::AddCloseButton(panel, window);
    Kit::AddCoinBalance(canvas);
    return canvas.Get<Canvas>();
}

void AddReviveTimer(GameObject& panel, LevelReviveCanvas& window) {
    constexpr float kSize = 250;
    constexpr float kRingWidth = 30;
    GameObject& dial =
        Kit::AddPill(panel, "Dial", {.position = {0, 90}, .size = Vec2(kSize)}, Kit::kWell).GetObject();
    // The dial is a stack of discs, each drawn over the one before. The gold one is 242 wide and
    // the white face 190, so a gold ring of 26 shows, with 4 of the dark well around it. The face
    // must come after the timer or there would be no ring.
    window.TimerImage = AddImage(dial, "Timer", {.size = Vec2(kSize - 8)}, Kit::kGold, kSize);
    Kit::AddPill(dial, "Face", {.size = Vec2(kSize - 2 * kRingWidth)}, Colors::kWhite);
    // What is left when the heart has faded.
    Kit::AddIcon(dial, "BrokenHeart", {0, -4}, 112, Kit::Icon("heart_broken"));
    // Larger than the broken heart and drawn over it at the same place, 136 against 112, so it
    // hides that one until it fades.
    window.HeartImage = Kit::AddIcon(dial, "Heart", {0, -4}, 136, Kit::Icon("heart"));
    Kit::KeepBreathing(window.HeartImage->GetObject());
}

Canvas& AddLevelRevive(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddHeroDialog(root, "LevelReviveCanvas", Kit::Layer::LevelWindows, "Keep going?",
                           {kPanelWidth, 600}, Kit::Mood::Dazed);
    auto& window = canvas.Add<LevelReviveCanvas>();
    AddReviveTimer(panel, window);
    window.RevivesLeftText =
        AddLabel(panel, "RevivesLeft", {.position = {0, -82}, .size = {480, 60}}, "", Kit::Heading(42));

    // Two buttons share the width: centred at -133 and 133 and 250 wide, they leave a gap of 16
    // and span 516 of the panel's 600.
    const auto half = [](float x) {
        return Box{.position = {x, 106}, .size = {250, 112}, .anchor = Anchor::kBottom};
    };
    const auto coins =
        Kit::AddButton(panel, "CoinsBtn", half(-133), {.text = "0", .icon = Kit::Icon("coin")});
    // The object and the label are kept apart: one to show or hide the whole button, the other for
    // the price.
    window.CoinsBtn = coins.OnClick(window, &LevelReviveCanvas::ClickSpendCoins).object;
    window.ReviveCostText = coins.label;
    window.AdBtn = Kit::AddVideoButton(panel, "AdBtn", half(133), "FREE")
                       .OnClick(window, &LevelReviveCanvas::ClickWatchAd)
                       .object;

    // The free offer covers the same ground as the usual one: its remark lies where the revives
    // left are shown, and its button overlaps the coins and video buttons. Only one of the two
    // sets can be shown at a time. TutorialBtn is the whole group, so the remark goes with the
    // button.
    GameObject& freeOffer = AddStretched(panel, "FreeOffer");
    window.TutorialBtn = freeOffer;
    AddLabel(freeOffer, "Remark", {.position = {0, -82}, .size = {480, 60}}, "This one is free!",
             Kit::Body(38));
    Kit::AddButton(freeOffer, "TutorialBtn", kMainButtonBox, {.text = "Continue", .icon = Kit::Icon("play")})
        .OnClick(window, &LevelReviveCanvas::ClickFreeContinue);
    window.CloseBtn = Kit::AddCloseButton(panel).OnClick(window, &LevelReviveCanvas::DontRevive).object;

    // The shade is looked up by the name the dialog gives it, so the two must agree. A press
    // beside the panel then counts as declining, just like the close button. It has no transition,
    // as the whole screen would otherwise change colour when pressed.
    Button& background = canvas.Find("Shade")->Add<Button>();
    background.transition = Transition::None;
    Kit::OnClick(background, window, &LevelReviveCanvas::DontRevive);
    window.BackgroundBtn = background;
    return canvas.Get<Canvas>();
}

Canvas& AddLevelLost(GameObject& root) {
    const auto [canvas, panel, title] = Kit::AddHeroDialog(root, "LevelLostCanvas", Kit::Layer::LevelWindows,
                                                           "", {kPanelWidth, 660}, Kit::Mood::Drooping);
    auto& window = canvas.Add<LevelLostCanvas>();
    window.LevelText = title;
    AddLabel(panel, "Verdict", {.position = {0, 222}, .size = {480, 56}}, "Not this time!", Kit::Body(42));
    Kit::AddIcon(panel, "Heart", {-90, 104}, 160, Kit::Icon("heart_broken"));
    window.LivesText =
        AddLabel(panel, "Lives", {.position = {88, 124}, .size = {150, 110}}, "", Kit::Heading(88));
    AddLabel(panel, "LivesCaption", {.position = {88, 54}, .size = {170, 40}}, "lives left", Kit::Body(30));

    // The chest offer accepts coins, which is why this window also shows the coin balance below.
    window.ChestBtn = AddChestOffer(panel, {0, -64}, window);
    Kit::AddButton(panel, "ReplayBtn", kMainButtonBox, {.text = "Replay", .icon = Kit::Icon("replay")})
        .OnClick(window, &LevelLostCanvas::ClickReplay);
    Kit::AddCloseButton(panel, window);
    Kit::AddCoinBalance(canvas);
    return canvas.Get<Canvas>();
}

// Returns the amount's label, and callers reach the prize itself as that label's parent. The label
// must therefore stay a direct child of the prize. The name, picture and text are moved in, as
// they aren't needed again.
Label& AddPrize(GameObject& parent, std::string name, Sprite picture, std::string text) {
    GameObject& prize = AddStretched(parent, std::move(name));
    Kit::AddIcon(prize, "Icon", {-56, 2}, 78, std::move(picture));
    TextStyle style = Kit::Heading(42);
    style.alignment = Anchor::kLeft;
    return AddLabel(prize, "Amount", {.position = {72, 2}, .size = {160, 56}}, std::move(text), style);
}

void AddDotsBar(GameObject& parent, LevelWonCanvas& window) {
    GameObject& area = AddBox(parent, "Dots", {.size = {kRowWidth, 116}});
    window.DotsSliderArea = area;
    window.DotsTitleText =
        AddLabel(area, "Title", {.position = {0, 38}, .size = {460, 40}}, "", Kit::Body(30));

    // The progress bar and the reward share this box, so the reward takes the bar's place when it
    // is shown.
    const Box bar{.position = {0, -18}, .size = {440, 52}};
    window.BarsSlider = Kit::AddProgressBar(area, "Progress", bar);
    window.BarsProgressMode = window.BarsSlider->GetObject();
    Kit::AddIcon(*window.BarsProgressMode, "Prize", {216, 4}, 80, Kit::Icon("mystery"));

    GameObject& paid = Kit::AddPill(area, "Reward", bar, Kit::kGreen).GetObject();
    window.BarsCoinsMode = paid;
    window.CoinsEarnedText = AddPrize(paid, "CoinsReward", Kit::Icon("coin"), "");
    window.CoinsReward = window.CoinsEarnedText->GetObject().Parent();
    // A shield reward is one shield, so its text is fixed and only its object is kept. It is laid
    // out at the same place as the coins, so just one of them can be shown.
    window.ShieldReward = AddPrize(paid, "ShieldReward", Kit::Icon("shield"), "+1").GetObject().Parent();
}

Canvas& AddLevelWon(GameObject& root) {
    const auto [canvas, panel, title] = Kit::AddHeroDialog(root, "LevelWonCanvas", Kit::Layer::LevelWindows,
                                                           "", {kPanelWidth, 730}, Kit::Mood::Cheering);
    auto& window = canvas.Add<LevelWonCanvas>();
    window.LevelText = title;

    // The others close up where the dots are left out.
    GameObject& results = AddBox(panel, "Results", {.position = {0, 54}, .size = {kRowWidth, 460}});
    // The layout group sets the places of its children, so the {0, 0} passed to the star arch and
    // the chest offer has no effect of its own.
    results.Add<VerticalLayoutGroup>(LayoutOptions{.spacing = 16});
    std::tie(window.Star1, window.Star2, window.Star3) = Kit::AddStarArch(results, {0, 0});
    AddDotsBar(results, window);
    window.ChestBtn = AddChestOffer(results, {0, 0}, window);

    // With a panel 730 high that hangs 95 below the middle, the button is at -365 + 106 - 95 =
    // -354. That is the height of DoubleBtn in the claim window, which covers this button, and
    // both are 400 by 112. Change the panel's height, the shared box or the claim window's button
    // only together.
    window.MainButton =
        Kit::AddButton(panel, "ContinueBtn", kMainButtonBox, {.text = "Continue", .icon = Kit::Icon("play")})
            .OnClick(window, &LevelWonCanvas::ClickContinue)
            .object.Get<RectTransform>();
    window.CloseBtn = Kit::AddCloseButton(panel, window).object;
    Kit::AddCoinBalance(canvas);
    return canvas.Get<Canvas>();
}

Canvas& AddLevelUp(GameObject& root) {
    const auto [canvas, panel, title] = Kit::AddHeroDialog(
        root, "LevelUpCanvas", Kit::Layer::LevelUp, "LEVEL UP!", {kPanelWidth, 620}, Kit::Mood::Cheering);
    auto& window = canvas.Add<LevelUpCanvas>();
    // The rays are added before the medal so that they shine out from behind it.
    Kit::AddRays(panel, {0, 98}, 340);
    GameObject& medal = Kit::AddIcon(panel, "Medal", {0, 84}, 290, Kit::Icon("medal")).GetObject();
    Kit::KeepBreathing(medal);
    // The number is a child of the medal, so it swells and shrinks with it.
    window.LevelText =
        AddLabel(medal, "Level", {.position = {0, 24}, .size = {120, 110}}, "", Kit::Heading(88));
    AddLabel(panel, "Gift", {.position = {0, -96}, .size = {500, 50}}, "You have earned a chest!",
             Kit::Body(36));

    // A plain button, unlike the offers in the lost and won windows: this chest is a gift, so
    // there is no video or price to choose.
    Kit::AddButton(panel, "ChestBtn", kMainButtonBox, {.text = "Open", .icon = Kit::Icon("chest")})
        .OnClick(window, &LevelUpCanvas::ClickOpenChest);
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

}  // namespace

// All five hang from the UISystem's own object. The first four share a layer, while the level-up
// window has one to itself.
void AddLevelWindows(UISystem& ui) {
    GameObject& root = ui.GetObject();
    ui.LevelStartCanvas = AddLevelStart(root);
    ui.LevelReviveCanvas = AddLevelRevive(root);
    ui.LevelLostCanvas = AddLevelLost(root);
    ui.LevelWonCanvas = AddLevelWon(root);
    ui.LevelUpCanvas = AddLevelUp(root);
}
