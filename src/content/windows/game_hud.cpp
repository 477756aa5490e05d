#include "content/windows/game_hud.h"

#include <string>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "content/windows/hero_dialog.h"
#include "content/windows/settings_rows.h"
#include "content/windows/stars.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout_group.h"
#include "engine/tween/tweens.h"
#include "screens/ui_system.h"
#include "screens/windows/confirm_exit_canvas.h"
#include "screens/windows/game_hud_canvas.h"
#include "screens/windows/game_menu_canvas.h"
#include "screens/windows/gamehud_powerup_item.h"
#include "screens/windows/move_hint.h"

namespace {

using Kit::Icon;
using Kit::Layer;
using Kit::Tone;

/// The powerups and their timer share this corner, above the banner.
constexpr Box kPowerupsBox{.position = {-20, Kit::kBannerHeight + 16},
                           .size = {460, 104},
                           .anchor = Anchor::kBottomRight,
                           .pivot = Anchor::kBottomRight};
constexpr Vec2 kMenuButtonSize{250, 108};

void AddStars(GameObject& canvas, GameHudCanvas& hud) {
    const Box box{.position = {0, -52}, .size = {204, 56}, .anchor = Anchor::kTop};
    GameObject& tray = AddImage(canvas, "Stars", box, Kit::kShade.WithAlpha(0.45f), 28).GetObject();
    hud.Stars1 = AddStar(tray, "Star1", {-64, 2}, 62);
    hud.Stars2 = AddStar(tray, "Star2", {0, 2}, 62);
    hud.Stars3 = AddStar(tray, "Star3", {64, 2}, 62);
}

GameObject& AddPowerupButton(GameObject& row, std::string name) {
    const auto button = Kit::AddButton(row, std::move(name), {.size = {100, 104}},
                                       {.icon = Icon("shield"), .tone = Tone::Purple});
    button.object.SetActive(false);
    GamehudPowerupItem& item = button.object.Add<GamehudPowerupItem>();
    item.Icon = button.icon;
    const Box corner{.position = {-10, -6}, .size = {46, 42}, .anchor = Anchor::kTopRight};
    item.CountText = AddLabel(Kit::AddPill(button.object, "Stock", corner, Kit::kBlue).GetObject(), "Count",
                              {.size = {34, 34}}, "", Kit::Heading(25));
    return button.OnClick(item, &GamehudPowerupItem::ClickActivate).object;
}

void AddPowerups(GameObject& canvas, GameHudCanvas& hud) {
    GameObject& row = AddBox(canvas, "Powerups", kPowerupsBox);
    row.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = 18, .alignment = Anchor::kRight});
    hud.Powerups = row;
    hud.ShieldBtn = AddPowerupButton(row, "ShieldBtn");
    for (const char* name : {"MagnetBtn", "FreezeBtn", "CoinAddictBtn"}) AddPowerupButton(row, name);

    GameObject& timer = AddBox(canvas, "PowerupTimer", kPowerupsBox);
    hud.PowerupTimerArea = timer;
    hud.PowerupSlider =
        Kit::AddProgressBar(timer, "TimeLeft", {.position = {130, -14}, .size = {200, 34}}, Kit::kBlue);
    hud.PowerupIcon = Kit::AddIcon(timer, "Icon", {20, -14}, 72, Icon("shield"));
}

void AddArrowKeys(GameObject& parent, Vec2 position) {
    constexpr float kKey = 50;
    struct ArrowKey {
        Vec2 place;
        float degrees;
    };
    constexpr ArrowKey kKeys[] = {{{0, 0.5f}, 90}, {{-1, -0.5f}, 180}, {{0, -0.5f}, -90}, {{1, -0.5f}, 0}};
    for (const auto& [place, degrees] : kKeys) {
        const Box box{.position = position + place * (kKey + 5), .size = Vec2(kKey)};
        GameObject& key = AddImage(parent, "Key", box, Color::Hex(0xa79db8), 11).GetObject();
        AddStretched(key, "Cap", {.bottom = 6}).Add<Image>(Colors::kWhite, 11.0f);
        Image& arrow = Kit::AddIcon(key, "Arrow", {0, 3}, 30, Icon("arrow"));
        arrow.color = Kit::kInk;
        arrow.GetObject().localRotation = degrees;
    }
}

void AddSwipingHand(GameObject& parent, Vec2 position) {
    constexpr float kReach = 50;
    AddImage(parent, "Trace", {.position = position + Vec2{-8, 38}, .size = {2 * kReach + 24, 16}},
             Colors::kWhite.WithAlpha(0.35f), 8);
    GameObject& hand =
        Kit::AddIcon(parent, "Hand", position + Vec2{-kReach, -4}, 96, Icon("hand")).GetObject();
    Tweens::LocalMoveX(hand, position.x + kReach, 0.8f)
        .SetEase(Ease::InOutQuart)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AddMoveHint(GameObject& canvas) {
    const Box box{.position = {0, Kit::kBannerHeight + 16},
                  .size = {456, 196},
                  .anchor = Anchor::kBottom,
                  .pivot = Anchor::kBottom};
    GameObject& card = AddImage(canvas, "MoveHint", box, Kit::kShade.WithAlpha(0.9f), 30).GetObject();
    card.SetActive(false);
    card.Add<CanvasGroup>().blocksRaycasts = false;
    canvas.Add<MoveHint>().Card = card;

    AddArrowKeys(card, {-120, 26});
    AddLabel(card, "Keys", {.position = {-120, -62}, .size = {190, 40}}, "Arrow keys", Kit::Heading(28));
    AddLabel(card, "Or", {.position = {0, 20}, .size = {60, 40}}, "or", Kit::Heading(28, Kit::kGold));
    AddSwipingHand(card, {120, 26});
    AddLabel(card, "Swipe", {.position = {116, -62}, .size = {200, 40}}, "Mouse swipe", Kit::Heading(28));
}

GameHudCanvas& AddHud(GameObject& root) {
    GameObject& canvas = Kit::AddCanvas(root, "GameHudCanvas", Layer::Hud);
    GameHudCanvas& hud = canvas.Add<GameHudCanvas>();
    hud.PlayOpenCloseSounds = false;

    Kit::AddButton(canvas, "MenuBtn", {.position = {58, -54}, .size = {76, 80}, .anchor = Anchor::kTopLeft},
                   {.icon = Icon("pause"), .tone = Tone::Blue})
        .OnClick(hud, &GameHudCanvas::ClickMenu);
    AddStars(canvas, hud);
    hud.CoinsCount = Kit::AddCounter(canvas, "Coins", Kit::kCoinCounterBox, Icon("coin"));
    AddPowerups(canvas, hud);
    AddMoveHint(canvas);
    return hud;
}

GameObject& AddButtonRow(GameObject& panel) {
    GameObject& row =
        AddBox(panel, "Buttons", {.position = {0, 104}, .size = {520, 108}, .anchor = Anchor::kBottom});
    row.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = 16});
    return row;
}

Canvas& AddPauseMenu(GameObject& root, GameHudCanvas& hud) {
    const auto [canvas, panel, title] =
        AddHeroDialog(root, "GameMenuCanvas", Layer::Menus, "", {600, 590}, Mood::Dozing);
    GameMenuCanvas& menu = canvas.Add<GameMenuCanvas>();
    menu.TitleText = title;
    AddSettingsRows(panel, {0, 50});

    GameObject& buttons = AddButtonRow(panel);
    const auto exit = Kit::AddButton(buttons, "ExitBtn", {.size = kMenuButtonSize},
                                     {.text = "Exit", .icon = Icon("home"), .tone = Tone::Red});
    exit.OnClick(menu, &GameMenuCanvas::ClickExit);
    // A new player may pause and turn the sound off, but has no lobby to go to yet.
    hud.HiddenInTutorial.emplace_back(exit.object);
    Kit::AddButton(buttons, "PlayBtn", {.size = kMenuButtonSize}, {.text = "Play", .icon = Icon("play")})
        .OnClick(menu, &GameMenuCanvas::ClickPlay);
    Kit::AddCloseButton(panel).OnClick(menu, &GameMenuCanvas::ClickPlay);
    return canvas.Get<Canvas>();
}

Canvas& AddExitConfirmation(GameObject& root) {
    const auto [canvas, panel, title] = AddHeroDialog(root, "ConfirmExitCanvas", Layer::Menus,
                                                      "Leave the level?", {600, 440}, Mood::Drooping);
    VWindow& window = canvas.Add<ConfirmExitCanvas>();
    Kit::AddIcon(panel, "Heart", {-180, 50}, 130, Icon("heart_broken"));
    AddLabel(panel, "Warning", {.position = {80, 50}, .size = {340, 150}},
             "Once you have made a move, leaving costs a life.", Kit::Body(32, Anchor::kLeft));

    GameObject& buttons = AddButtonRow(panel);
    Kit::AddButton(buttons, "LeaveBtn", {.size = kMenuButtonSize},
                   {.text = "Leave", .icon = Icon("home"), .tone = Tone::Red})
        .OnClick(window, [](VWindow& shown) { shown.Close(true); });
    Kit::AddButton(buttons, "StayBtn", {.size = kMenuButtonSize}, {.text = "Stay", .icon = Icon("play")})
        .OnClick(window, [](VWindow& shown) { shown.Close(false); });
    return canvas.Get<Canvas>();
}

}  // namespace

void AddGameHud(UISystem& ui) {
    GameObject& root = ui.GetObject();
    GameHudCanvas& hud = AddHud(root);
    ui.GameHudCanvas = hud.GetObject().Get<Canvas>();
    ui.gameHudCanvas = ui.GameHudCanvas;
    ui.GameMenuCanvas = AddPauseMenu(root, hud);
    ui.ConfirmExitCanvas = AddExitConfirmation(root);
}
