/*
 * Builds what the player sees during a level: boards along the top and bottom, stars, coins,
 * powerups and a hint on how to move, then the pause menu and the question asked before leaving.
 * AddHud runs first, because the pause menu adds its exit button to the HUD's list of things
 * hidden in the tutorial. The builders only lay out objects and connect them; the window
 * components they fill keep the state and handle the clicks.
 */
#include "content/windows/game_hud.h"

#include <string>

#include "content/kit/buttons.h"
#include "content/kit/flourishes.h"
#include "content/kit/hero_dialog.h"
#include "content/kit/stars.h"
#include "content/kit/widgets.h"
#include "content/scene/level_framing.h"
#include "content/windows/settings_rows.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "screens/ui_system.h"
#include "screens/windows/confirm_exit_canvas.h"
#include "screens/windows/game_hud_canvas.h"
#include "screens/windows/game_menu_canvas.h"
#include "screens/windows/gamehud_powerup_item.h"
#include "screens/windows/move_hint.h"

namespace {

/// The powerups and their timer share this corner, above the banner.
constexpr Box kPowerupsBox{.position = {-20, Kit::kBannerHeight + 16},
                           .size = {460, 104},
                           .anchor = Anchor::kBottomRight,
                           .pivot = Anchor::kBottomRight};
// Two of these and the row's spacing of 16 take 516 of the 520 units in AddButtonRow, so a wider
// button needs a wider row.
constexpr Vec2 kMenuButtonSize{250, 108};
/// The boards under the HUD's rows: dark in every theme, so that the plates and buttons stand out from them
/// and nothing of the level reads as part of the HUD.
constexpr Color kBoardOuter = Color::Hex(0x1c1230);
constexpr Color kBoardInner = Color::Hex(0x2e2146);
/// The line along a board's edge with the level, in canvas units.
constexpr float kBoardEdge = 4;
constexpr Color kBoardEdgeColor = Color::Hex(0x6c5a8c);

/// From the edge of the clear area to the screen's, across the whole width: a tall level scrolls under it.
void AddBoard(GameObject& canvas, std::string name, Insets insets, bool atTop) {
    // The colour runs from the outer one at the screen's edge to the inner one beside the level.
    // The two boards therefore use the same pair in opposite order.
    Image& board =
        AddStretched(canvas, std::move(name), insets).Add<Image>(atTop ? kBoardOuter : kBoardInner);
    board.bottomColor = atTop ? kBoardInner : kBoardOuter;
    // Neither the board nor its line takes presses, so they don't get in the way of a drag that
    // starts on them.
    board.raycastTarget = false;
    // A wide window's bars show the sky beside the level; the boards go on across them, as the lobby's does.
    board.fillsBars = true;
    // The insets here are relative to the board, not the screen. On a screen 1000 high with a
    // bottom inset of 850, the top board is 150 high; a top inset of 146 leaves the line the
    // lowest 4 units. The bottom board does the same at its upper edge.
    const Insets edge = atTop ? Insets{.top = Screen::kSize.y - insets.bottom - kBoardEdge}
                              : Insets{.bottom = Screen::kSize.y - insets.top - kBoardEdge};
    Image& line = AddStretched(board.GetObject(), "Edge", edge).Add<Image>(kBoardEdgeColor);
    line.raycastTarget = false;
    line.fillsBars = true;
}

void AddBoards(GameObject& canvas) {
    // The clear area is measured from the bottom of the screen, so its upper end serves as a
    // bottom inset as it is, while its lower end must be taken from the screen's height to give a
    // top inset.
    const Rect& clear = LevelFraming::kClearArea;
    AddBoard(canvas, "TopBoard", {.bottom = clear.max.y}, true);
    AddBoard(canvas, "BottomBoard", {.top = Screen::kSize.y - clear.min.y}, false);
}

void AddStars(GameObject& canvas, GameHudCanvas& hud) {
    const Box box{.position = {0, -52}, .size = {204, 56}, .anchor = Anchor::kTop};
    GameObject& tray = Kit::AddPlate(canvas, "Stars", box);
    // A step of 64 between stars 62 wide leaves a gap of 2. The three span 190 of the tray's 204,
    // so larger stars need a wider tray.
    hud.Stars1 = Kit::AddStar(tray, "Star1", {-64, 2}, 62);
    hud.Stars2 = Kit::AddStar(tray, "Star2", {0, 2}, 62);
    hud.Stars3 = Kit::AddStar(tray, "Star3", {64, 2}, 62);
}

GameObject& AddPowerupButton(GameObject& row, std::string name) {
    const auto button = Kit::AddButton(row, std::move(name), {.size = {100, 104}},
                                       {.icon = Kit::Icon("shield"), .tone = Kit::Tone::Purple});
    // Hidden at first; whether a powerup is on offer isn't known while the HUD is built. The
    // shield picture is likewise just the starting one for each of the four buttons.
    button.object.SetActive(false);
    auto& item = button.object.Add<GamehudPowerupItem>();
    item.Icon = button.icon;
    item.CountText = Kit::AddStock(button.object, {40, 46});
    return button.OnClick(item, &GamehudPowerupItem::ClickActivate).object;
}

void AddPowerups(GameObject& canvas, GameHudCanvas& hud) {
    GameObject& row = AddBox(canvas, "Powerups", kPowerupsBox);
    // Four buttons of 100 and three gaps of 18 make 454, which just fits the box's 460. They line
    // up on the right, so when fewer are shown they stay near the screen's edge.
    row.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = 18, .alignment = Anchor::kRight});
    hud.Powerups = row;
    hud.ShieldBtn = AddPowerupButton(row, "ShieldBtn");
    // The HUD keeps a reference to the shield button alone. The other three can be reached only as
    // children of the row.
    for (const char* name : {"MagnetBtn", "FreezeBtn", "CoinAddictBtn"}) AddPowerupButton(row, name);

    // The timer lies in the same box as the row of buttons, so the two are meant to take turns.
    // The HUD gets each as a separate object for that.
    GameObject& timer = AddBox(canvas, "PowerupTimer", kPowerupsBox);
    hud.PowerupTimerArea = timer;
    hud.PowerupSlider =
        Kit::AddProgressBar(timer, "TimeLeft", {.position = {130, -14}, .size = {200, 34}}, Kit::kBlue);
    hud.PowerupIcon = Kit::AddIcon(timer, "Icon", {20, -14}, 72, Kit::Icon("shield"));
}

void AddArrowKeys(GameObject& parent, Vec2 position) {
    constexpr float kKey = 50;
    struct ArrowKey {
        Vec2 place;
        float degrees;
    };
    // Places count in steps of one key plus a gap of 5, from the middle of the group. The right
    // key, {1, -0.5}, lies 55 to the right and 27.5 down. The arrow picture points right when
    // unturned, hence 0 degrees for that key and 90 for the one pointing up.
    constexpr ArrowKey kKeys[] = {{{0, 0.5f}, 90}, {{-1, -0.5f}, 180}, {{0, -0.5f}, -90}, {{1, -0.5f}, 0}};
    for (const auto& [place, degrees] : kKeys) {
        const Box box{.position = position + place * (kKey + 5), .size = Vec2(kKey)};
        GameObject& key = AddImage(parent, "Key", box, Kit::kGrey, 11).GetObject();
        // The white cap stops 6 above the key's lower edge, so that the grey beneath shows as the
        // key's side.
        AddStretched(key, "Cap", {.bottom = 6}).Add<Image>(Colors::kWhite, 11.0f);
        Image& arrow = Kit::AddIcon(key, "Arrow", {0, 3}, 30, Kit::Icon("arrow"));
        arrow.color = Kit::kInk;
        arrow.GetObject().localRotation = degrees;
    }
}

void AddSwipingHand(GameObject& parent, Vec2 position) {
    constexpr float kReach = 50;
    AddImage(parent, "Trace", {.position = position + Vec2{-8, 38}, .size = {2 * kReach + 24, 16}},
             Colors::kWhite.WithAlpha(0.35f), 8);
    // The hand starts at the left end of its reach and the tween carries it to the right end. For
    // a position of 120 that is from 70 to 170, along a trace 124 long.
    GameObject& hand =
        Kit::AddIcon(parent, "Hand", position + Vec2{-kReach, -4}, 96, Kit::Icon("hand")).GetObject();
    Kit::KeepSwaying(Tweens::LocalMoveX(hand, position.x + kReach, 0.8f), Ease::InOutQuart);
}

void AddMoveHint(GameObject& canvas) {
    const Box box{.position = {0, Kit::kBannerHeight + 16},
                  .size = {456, 196},
                  .anchor = Anchor::kBottom,
                  .pivot = Anchor::kBottom};
    GameObject& card = Kit::AddPlate(canvas, "MoveHint", box, 30);
    card.SetActive(false);
    // The card lies over the level, so it lets presses through; otherwise a swipe begun on it
    // would be lost.
    card.Add<CanvasGroup>().blocksRaycasts = false;
    // The component sits on the canvas, not on the card, because the card is inactive and couldn't
    // switch itself on.
    canvas.Add<MoveHint>().Card = card;

    AddArrowKeys(card, {-120, 26});
    AddLabel(card, "Keys", {.position = {-120, -62}, .size = {190, 40}}, "Arrow keys", Kit::Heading(28));
    AddLabel(card, "Or", {.position = {0, 20}, .size = {60, 40}}, "or", Kit::Heading(28, Kit::kGold));
    AddSwipingHand(card, {120, 26});
    AddLabel(card, "Swipe", {.position = {116, -62}, .size = {200, 40}}, "Mouse swipe", Kit::Heading(28));
}

GameHudCanvas& AddHud(GameObject& root) {
    GameObject& canvas = Kit::AddCanvas(root, "GameHudCanvas", Kit::Layer::Hud);
    auto& hud = canvas.Add<GameHudCanvas>();
    // The HUD comes and goes with the level and isn't a dialog, so it leaves out the sounds of a
    // window.
    hud.PlayOpenCloseSounds = false;
    // The boards come first, so that all that is added later is drawn over them.
    AddBoards(canvas);

    Kit::AddButton(canvas, "MenuBtn", {.position = {58, -54}, .size = {76, 80}, .anchor = Anchor::kTopLeft},
                   {.icon = Kit::Icon("pause"), .tone = Kit::Tone::Blue})
        .OnClick(hud, &GameHudCanvas::ClickMenu);
    AddStars(canvas, hud);
    Kit::AddRim(canvas, Kit::kCoinCounterBox);
    hud.CoinsCount = Kit::AddCounter(canvas, "Coins", Kit::kCoinCounterBox, Kit::Icon("coin"));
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
        Kit::AddHeroDialog(root, "GameMenuCanvas", Kit::Layer::Menus, "", {600, 590}, Kit::Mood::Dozing);
    auto& menu = canvas.Add<GameMenuCanvas>();
    // The title is built empty, and the menu gets its label to fill in.
    menu.TitleText = title;
    AddSettingsRows(panel, {0, 50});

    GameObject& buttons = AddButtonRow(panel);
    const auto exit = Kit::AddButton(buttons, "ExitBtn", {.size = kMenuButtonSize},
                                     {.text = "Exit", .icon = Kit::Icon("home"), .tone = Kit::Tone::Red});
    exit.OnClick(menu, &GameMenuCanvas::ClickExit);
    // A new player may pause and turn the sound off, but has no lobby to go to yet.
    hud.HiddenInTutorial.emplace_back(exit.object);
    Kit::AddButton(buttons, "PlayBtn", {.size = kMenuButtonSize}, {.text = "Play", .icon = Kit::Icon("play")})
        .OnClick(menu, &GameMenuCanvas::ClickPlay);
    // Closing the menu is the same as pressing Play, so it calls the same handler instead of just
    // closing the window.
    Kit::AddCloseButton(panel).OnClick(menu, &GameMenuCanvas::ClickPlay);
    return canvas.Get<Canvas>();
}

Canvas& AddExitConfirmation(GameObject& root) {
    const auto [canvas, panel, title] = Kit::AddHeroDialog(
        root, "ConfirmExitCanvas", Kit::Layer::Menus, "Leave the level?", {600, 440}, Kit::Mood::Drooping);
    // This window needs no click handlers of its own, so the buttons work on its base type. Leave
    // passes true on closing and Stay passes nothing; that is the only thing here that tells the
    // two answers apart.
    VWindow& window = canvas.Add<ConfirmExitCanvas>();
    Kit::AddIcon(panel, "Heart", {-180, 50}, 130, Kit::Icon("heart_broken"));
    AddLabel(panel, "Warning", {.position = {80, 50}, .size = {340, 150}},
             "Once you have made a move, leaving costs a life.", Kit::Body(32, Anchor::kLeft));

    GameObject& buttons = AddButtonRow(panel);
    Kit::AddButton(buttons, "LeaveBtn", {.size = kMenuButtonSize},
                   {.text = "Leave", .icon = Kit::Icon("home"), .tone = Kit::Tone::Red})
        .Closes(window, true);
    Kit::AddButton(buttons, "StayBtn", {.size = kMenuButtonSize}, {.text = "Stay", .icon = Kit::Icon("play")})
        .Closes(window);
    return canvas.Get<Canvas>();
}

}  // namespace

void AddGameHud(UISystem& ui) {
    GameObject& root = ui.GetObject();
    GameHudCanvas& hud = AddHud(root);
    // UISystem has two fields whose names differ only in the case of the first letter. Both must
    // refer to this canvas.
    ui.GameHudCanvas = hud.GetObject().Get<Canvas>();
    ui.gameHudCanvas = ui.GameHudCanvas;
    ui.GameMenuCanvas = AddPauseMenu(root, hud);
    ui.ConfirmExitCanvas = AddExitConfirmation(root);
}
