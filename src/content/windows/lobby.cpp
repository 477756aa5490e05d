/*
 * Builds the lobby as two groups of widgets, one along the top and one along the bottom, and hands
 * the widgets that change later to LobbyCanvas through its fields. AddLobby creates the canvas and
 * its LobbyCanvas first, because AddTop and AddDock write into those fields and bind clicks to its
 * methods. Within each group the order of calls sets the layers: boards, then shading, then the
 * widgets on them. The constants at the top are tied to LobbyCover, from which the level map
 * learns how much of it is hidden.
 */
#include "content/windows/lobby.h"

#include <initializer_list>
#include <string>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/windows/logo.h"
#include "content/windows/settings_rows.h"
#include "screens/lobby_canvas.h"
#include "screens/notification_alert.h"
#include "screens/ui_system.h"
#include "ui/windows/window_parts_anim.h"

namespace {

constexpr Color kBoard = Color::Hex(0x7b48d0);
constexpr Color kBoardEdge = Color::Hex(0x46268c);
constexpr float kTopRowY = Kit::kCoinCounterBox.position.y;
constexpr float kDockY = Kit::kBannerHeight + 72;
constexpr float kStageY = kDockY + 122;
/// How far the gold edge and its outline stand out of a board.
constexpr float kEdge = 11;
// The purple fill stops short of LobbyCover::kTop because the gold edge and its outline take up
// the rest: 240 - 11 = 229.
constexpr float kTopHeight = LobbyCover::kTop - kEdge;
/// The row under the counters, which holds the logo and the gear.
constexpr float kCrestY = -(kTopHeight + 100) / 2;
// The fill's upper end is 194 - 50 + 98 = 242 above the banner, and the edge's 11 brings it to the
// 253 in LobbyCover::kBottom. Moving the dock or the stage row breaks the assert below until that
// number is changed too.
constexpr Box kStageTab{.position = {0, kStageY - 50}, .size = {548, 196}, .anchor = Anchor::kBottom};
static_assert(kStageTab.position.y + kStageTab.size.y / 2 + kEdge == LobbyCover::kBottom);

/// Purple boards that melt into one shape with one gold edge. Those that reach past the screen's sides go on
/// into the bars beside the picture, so that none ends square at its edge.
void AddBoards(GameObject& parent, std::initializer_list<Box> boards) {
    constexpr float kRadius = 44;
    struct Coat {
        const char* name;
        float overhang;
        Color color;
    };
    // The coats are the outer loop, so each coat is laid for all the boards before the next one
    // starts. With the loops swapped, the outline and gold of a later board would cut across the
    // fill of an earlier one.
    for (const Coat& coat :
         {Coat{"Outline", kEdge, Kit::kInk}, Coat{"Trim", 7, Kit::kGold}, Coat{"Board", 0, kBoard}}) {
        for (Box box : boards) {
            // The overhang is added on both sides, hence twice, and the radius grows by the same
            // amount so that the corners of the three coats stay concentric.
            box.size += 2 * coat.overhang;
            AddImage(parent, coat.name, box, coat.color, kRadius + coat.overhang).fillsBars =
                box.size.x > Canvas::kSize.x;
        }
    }
}

/// A board along the top or the bottom of the screen, whose corners lie outside it.
Box Bar(Vec2 edge, float height) {
    // The board is centred on the screen's edge, so only half of its doubled height shows. It goes
    // 60 units past either side, more than the largest corner radius of 44 + 11 = 55, so no
    // rounding is seen on the screen.
    return {.size = {Canvas::kSize.x + 120, 2 * height}, .anchor = edge};
}

/// Darkens a bar toward the edge of the screen.
void ShadeBar(GameObject& parent, Vec2 edge, float height) {
    const bool top = edge == Anchor::kTop;
    // With the pivot on the edge too, the shading lies wholly inside the screen. It ends in kBoard
    // on the inner side, where it meets the flat fill without a seam.
    const Box box{.size = {Canvas::kSize.x, height}, .anchor = edge, .pivot = edge};
    Image& shading = AddImage(parent, "Shading", box, top ? kBoardEdge : kBoard);
    shading.bottomColor = top ? kBoard : kBoardEdge;
    shading.fillsBars = true;
}

/// A counter that is a button too, as the plus on its end says.
template <class Handler>
Label& AddTopUpCounter(GameObject& parent, std::string name, const Box& box, const char* icon,
                       LobbyCanvas& lobby, Handler onClick) {
    Label& count = Kit::AddCounter(parent, std::move(name), box, Kit::Icon(icon));
    // The label is a child of the pill, and the pill is what takes the click, so the whole counter
    // reacts and not just the plus.
    GameObject& pill = *count.GetObject().Parent();
    constexpr float kPlusSize = 44;
    // The position is that of the plus's centre. Taking off half its size leaves its right side
    // exactly kPlusOverhang beyond the pill's end.
    const Box plusBox{.position = {Kit::kPlusOverhang - kPlusSize / 2, 0},
                      .size = Vec2(kPlusSize),
                      .anchor = Anchor::kRight};
    GameObject& plus = Kit::AddPill(pill, "Plus", plusBox, Kit::kGreen).GetObject();
    Kit::AddIcon(plus, "Icon", {0, 0}, 30, Kit::Icon("plus"));
    // Moving the label 8 to the left and narrowing it by 16 keeps its left side where it was and
    // frees 16 units on the right for the plus.
    count.GetObject().localPosition.x -= 8;
    count.GetObject().Get<RectTransform>().sizeDelta.x -= 16;
    Kit::OnClick(Kit::MakeClickable(pill), lobby, onClick);
    return count;
}

void AddPlayerLevel(GameObject& top, LobbyCanvas& lobby) {
    const Box bar{.position = {146, kTopRowY}, .size = {166, 40}, .anchor = Anchor::kTopLeft};
    lobby.ProgressSlider = Kit::AddProgressBar(top, "LevelProgress", bar, Kit::kGold);
    // The badge spans 10 to 98 and the bar 63 to 229, so the badge, added later, covers the bar's
    // left end and the bar seems to grow out of it.
    const Box badge{.position = {54, kTopRowY}, .size = {88, 88}, .anchor = Anchor::kTopLeft};
    GameObject& rosette = AddImage(top, "PlayerLevel", badge, Kit::Icon("level_badge")).GetObject();
    lobby.LevelText =
        AddLabel(rosette, "Level", {.position = {0, 2}, .size = {44, 48}}, "", Kit::Heading(32));
}

void AddCounters(GameObject& top, LobbyCanvas& lobby) {
    lobby.CoinsText =
        AddTopUpCounter(top, "CoinsBtn", Kit::kCoinCounterBox, "coin", lobby, &LobbyCanvas::ClickCoins);

    const Box lives{.position = {4, kTopRowY}, .size = {212, 56}, .anchor = Anchor::kTop};
    lobby.NextLifeTimerText =
        AddTopUpCounter(top, "LivesBtn", lives, "heart", lobby, &LobbyCanvas::ClickLives);
    lobby.NextLifeTimerText->fontSize = 26;
    // This counter's own label shows the timer, so the number of lives is written on the heart
    // instead. The lookup depends on the name that Kit::AddCounter gives its icon, and the result
    // is used without a check.
    GameObject& heart = *lobby.NextLifeTimerText->GetObject().Parent()->Find("Icon");
    lobby.LivesText = AddLabel(heart, "Lives", {.position = {0, 4}, .size = {48, 48}}, "", Kit::Heading(32));
}

Canvas& AddSettings(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "SettingsCanvas", Kit::Layer::Menus, "Settings", {600, 480});
    auto& window = canvas.Add<VWindow>();
    AddSettingsRows(panel, {0, -20});
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

GameObject& AddTop(LobbyCanvas& lobby, UISystem& ui) {
    GameObject& top = AddStretched(lobby.GetObject(), "Top");
    AddBoards(top, {Bar(Anchor::kTop, kTopHeight)});
    ShadeBar(top, Anchor::kTop, kTopHeight);
    AddLogo(top, {0, kCrestY}, Anchor::kTop, 0.66f);
    AddPlayerLevel(top, lobby);
    AddCounters(top, lobby);

    // The dialog hangs on the UISystem's object, not on the lobby, and has a canvas of its own on
    // the Menus layer. The click handler outlives this function, so it captures the reference by
    // value.
    const Ref<Canvas> settings = AddSettings(ui.GetObject());
    const Box gear{.position = {-60, kCrestY}, .size = {84, 88}, .anchor = Anchor::kTopRight};
    Kit::AddButton(top, "SettingsBtn", gear, {.icon = Kit::Icon("gear"), .tone = Kit::Tone::Blue})
        .OnClick(ui, [settings](UISystem& screens) { return screens.ShowAndWait(settings); });
    return top;
}

/// A square button with a large picture over its caption.
Kit::ButtonParts AddDockButton(GameObject& dock, std::string name, float x, const char* icon,
                               std::string caption) {
    const Box box{.position = {x, kDockY}, .size = {112, 120}, .anchor = Anchor::kBottom};
    const auto parts = Kit::AddButton(dock, std::move(name), box, {.tone = Kit::Tone::Blue});
    Kit::AddIcon(parts.object, "Picture", {0, 24}, 86, Kit::Icon(icon));
    AddLabel(parts.object, "Caption", {.position = {0, -30}, .size = {96, 32}}, std::move(caption),
             Kit::Heading(23));
    return parts;
}

/// What shows in place of a button that the tutorial hides.
void AddLockedSlot(GameObject& dock, float x) {
    // The slot is smaller than the 112 x 120 button at the same place, so it is fully covered
    // while the button shows.
    const Box box{.position = {x, kDockY}, .size = {96, 102}, .anchor = Anchor::kBottom};
    GameObject& slot = AddImage(dock, "LockedSlot", box, Kit::ButtonFace(Kit::Tone::Grey)).GetObject();
    Kit::AddIcon(slot, "Lock", {0, 6}, 54, Kit::Icon("lock"));
}

void AddDockButtons(GameObject& dock, LobbyCanvas& lobby) {
    constexpr float kInnerX = 171;
    constexpr float kOuterX = 290;
    // The slots go in before the buttons to lie beneath them. Only the two on the right get one,
    // since the chest and the shield are the dock buttons that the tutorial hides.
    for (const float x : {kInnerX, kOuterX}) AddLockedSlot(dock, x);
    lobby.ShopBtn = AddDockButton(dock, "ShopBtn", -kOuterX, "shop", "Shop")
                        .OnClick(lobby, &LobbyCanvas::ClickShop)
                        .object;
    lobby.MissionsBtn = AddDockButton(dock, "MissionsBtn", -kInnerX, "missions", "Missions")
                            .OnClick(lobby, &LobbyCanvas::ClickMissions)
                            .object;
    const Box play{.position = {0, kDockY}, .size = {214, 120}, .anchor = Anchor::kBottom};
    lobby.PlayBtn = Kit::AddButton(dock, "PlayBtn", play, {.text = "Play", .icon = Kit::Icon("play")})
                        .OnClick(lobby, &LobbyCanvas::ClickPlay)
                        .object;
    GameObject& chest = AddDockButton(dock, "ChestBtn", kInnerX, "chest", "Chest")
                            .OnClick(lobby, &LobbyCanvas::ClickOpenChest)
                            .object;
    GameObject& shield = AddDockButton(dock, "FreeShieldBtn", kOuterX, "shield", "Free")
                             .OnClick(lobby, &LobbyCanvas::ClickFreeShield)
                             .object;
    Kit::AddIcon(shield, "Video", {-30, 2}, 42, Kit::Icon("video"));

    // The badges are attached through the fields filled above, so ShopBtn and MissionsBtn must be
    // assigned before this point.
    lobby.ShopAlert = Kit::AddBadge(*lobby.ShopBtn);
    lobby.CompletedMissionsAlert = Kit::AddBadge(*lobby.MissionsBtn);
    lobby.FreeChestsAlert = Kit::AddBadge(chest);
    lobby.FreeShieldAlert = Kit::AddBadge(shield);
    // Appended rather than assigned, because AddStagePlate adds its arrows to the same list.
    lobby.TutorialHiddenObjects.insert(lobby.TutorialHiddenObjects.end(), {chest, shield});
}

Kit::ButtonParts AddStageArrow(GameObject& dock, std::string name, float side) {
    // The side is -1 for left and 1 for right. At 222 the arrow runs from 186 to 258, between the
    // plate's end at 175 and the tab's at 274.
    const Box box{.position = {side * 222, kStageY}, .size = {72, 72}, .anchor = Anchor::kBottom};
    const auto parts =
        Kit::AddButton(dock, std::move(name), box, {.icon = Kit::Icon("arrow"), .tone = Kit::Tone::Blue});
    // Both arrows share one picture. A scale of -1 mirrors it for the left one, and only the icon
    // is flipped, not the button.
    parts.icon.GetObject().localScale.x = side;
    return parts;
}

void AddStagePlate(GameObject& dock, LobbyCanvas& lobby) {
    const Box box{.position = {0, kStageY}, .size = {350, 72}, .anchor = Anchor::kBottom};
    GameObject& plate = Kit::AddPill(dock, "Stage", box, Kit::kCream).GetObject();
    lobby.LevelGroupFly = plate;
    lobby.LevelNumText = AddLabel(plate, "StageTitle", {.position = {-72, 1}, .size = {160, 56}}, "",
                                  {.fontSize = 38, .color = Kit::kText, .bold = true});
    // The stars start without a sprite. They take up 17 to 153, to the right of the title, which
    // ends at 8.
    lobby.LevelStar1 = Kit::AddIcon(plate, "Star1", {40, 2}, 46, {});
    lobby.LevelStar2 = Kit::AddIcon(plate, "Star2", {85, 2}, 46, {});
    lobby.LevelStar3 = Kit::AddIcon(plate, "Star3", {130, 2}, 46, {});

    // The arrows are children of the dock, not of the plate, so whatever moves the plate through
    // LevelGroupFly leaves them in place.
    const auto previous =
        AddStageArrow(dock, "PrevLevelBtn", -1).OnClick(lobby, &LobbyCanvas::ClickPrevLevel);
    const auto next = AddStageArrow(dock, "NextLevelBtn", 1).OnClick(lobby, &LobbyCanvas::ClickNextLevel);
    lobby.PrevLevelButton = previous.button;
    lobby.PrevLevelImage = previous.icon;
    lobby.NextLevelButton = next.button;
    lobby.NextLevelImage = next.icon;
    lobby.GrayedOutColor = Color::Hex(0xc9c2d6, 0.45f);
    lobby.TutorialHiddenObjects.insert(lobby.TutorialHiddenObjects.end(), {previous.object, next.object});
}

GameObject& AddDock(LobbyCanvas& lobby) {
    GameObject& dock = AddStretched(lobby.GetObject(), "Dock");
    // The tab begins at kDockY - 26 and the bar ends at kDockY + 40, so they overlap by 66 and the
    // tab's lower corners vanish inside the bar.
    AddBoards(dock, {Bar(Anchor::kBottom, kDockY + 40), kStageTab});
    ShadeBar(dock, Anchor::kBottom, kDockY + 40);
    AddStagePlate(dock, lobby);
    AddDockButtons(dock, lobby);
    return dock;
}

}  // namespace

void AddLobby(UISystem& ui) {
    GameObject& canvas = Kit::AddCanvas(ui.GetObject(), "LobbyCanvas", Kit::Layer::Lobby);
    ui.LobbyCanvas = canvas.Get<Canvas>();
    auto& lobby = canvas.Add<LobbyCanvas>();
    // It plays its opening sound itself.
    lobby.PlayOpenCloseSounds = false;

    auto& slide = canvas.Add<WindowPartsAnim>();
    slide.Parallel = true;
    slide.DefaultDuration = 0.3f;
    slide.DefaultEase = Ease::OutCubic;
    // The two groups are built right here, in the order listed. The top slides by 240 + 20, which
    // is 20 more than it covers, so it starts fully out of sight.
    slide.Parts = {
        {.Target = AddTop(lobby, ui), .Type = WindowAnimType::FromTop, .Amount = LobbyCover::kTop + 20},
        {.Target = AddDock(lobby), .Type = WindowAnimType::FromBottom, .Amount = 340}};
}
