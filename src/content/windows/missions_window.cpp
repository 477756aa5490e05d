/*
 * Builds the missions dialog: a column of rows, one for each slot, and a notice for when all
 * missions are done. Each row gets a MissionItemCanvas, and the helpers fill its fields with the
 * icons, labels, slider and button they make. The labels for description, count and reward start
 * empty, so a row says nothing until its item writes to them. AddMissionsWindow hands the canvas
 * to the UISystem and the parts to MissionsCanvas.
 */
#include "content/windows/missions_window.h"

#include <string>
#include <utility>

#include "content/kit/buttons.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "engine/canvas/layout_group.h"
#include "engine/tween/tweens.h"
#include "screens/missions/mission_item_canvas.h"
#include "screens/missions/missions_canvas.h"
#include "screens/missions/missions_system.h"
#include "screens/ui_system.h"
#include "ui/widgets/smart_button.h"

namespace {

constexpr Vec2 kRowSize{590, 184};
constexpr float kRowGap = 18;

/// The dot of the theme in force, which is what the description names.
void AddDot(GameObject& parent, Vec2 position, float size) {
    // The icon is made without a sprite; FollowTheme supplies it.
    Kit::FollowTheme(Kit::AddIcon(parent, "Dot", position, size, {}), "items/dot");
}

// The five tiles lie on the same spot of the card and are filed in Icons by kind, so that a row
// can show the one that fits its mission. A new kind needs a tile here as well.
void AddKindIcons(GameObject& card, MissionItemCanvas& item) {
    const auto addTile = [&](MissionKind kind, Color color) -> GameObject& {
        GameObject& tile =
            Kit::AddCard(card, "KindIcon", {.position = {-220, -2}, .size = {118, 144}}, color);
        item.Icons[kind] = tile;
        return tile;
    };

    GameObject& dots = addTile(MissionKind::CollectDots, Color::Hex(0x1fa88a));
    for (const Vec2& position : {Vec2(-20, 32), Vec2(22, 4), Vec2(-16, -30)}) AddDot(dots, position, 66);

    GameObject& allDots = addTile(MissionKind::CollectAllDots, Color::Hex(0xf08a3c));
    AddDot(allDots, {-6, 14}, 106);
    Kit::AddIcon(allDots, "Check", {20, -34}, 62, Kit::Icon("check"));

    Kit::AddIcon(addTile(MissionKind::CollectStars, Kit::kBlue), "Star", {0, 2}, 100, Kit::Icon("star_on"));
    Kit::AddIcon(addTile(MissionKind::OpenChests, Kit::kPurple), "Wheel", {0, 4}, 108,
                 Kit::Icon("mission_wheel"));
    // The goal is drawn from the nature theme whatever theme is in force, unlike the dots.
    Kit::AddIcon(addTile(MissionKind::WinLevel, Kit::kRed), "Goal", {0, 0}, 120,
                 ThemeLookNamed("nature").Sprite("items/goal"));
}

// The columns just clear one another: the icon tile ends at x = -161, the description runs from
// -145 to 113, and the coin starts at 139.
void AddProgress(GameObject& card, MissionItemCanvas& item) {
    item.DescriptionText = AddLabel(card, "Description", {.position = {-16, 28}, .size = {258, 88}}, "",
                                    Kit::Body(32, Anchor::kLeft));
    item.ProgressSlider = Kit::AddProgressBar(card, "Progress", {.position = {-18, -48}, .size = {258, 46}});
    // A child of the bar, so it moves with it and its position counts from the bar's middle. The
    // bar has to exist first.
    item.ProgressText =
        AddLabel(item.ProgressSlider->GetObject(), "Count", {.size = {226, 40}}, "", Kit::Heading(28));
}

void AddReward(GameObject& card, MissionItemCanvas& item) {
    Kit::AddIcon(card, "Coin", {168, 40}, 58, Kit::Icon("coin"));
    item.RewardValueText =
        AddLabel(card, "Reward", {.position = {236, 41}, .size = {76, 56}}, "", Kit::Heading(44, Kit::kGold));

    const auto claim =
        Kit::AddButton(card, "ClaimBtn", {.position = {203, -38}, .size = {156, 78}}, {.text = "reward"});
    item.ClaimButton = claim.object.Add<SmartButton>();
    // The capture refers to the card itself, not to the parameter, so it holds after this function
    // returns. Only the card is punched: the row around it keeps the size by which the list spaces
    // it.
    claim.OnClick(item, [&card](MissionItemCanvas& row) {
        row.ClickClaim();
        Tweens::PunchScale(card, Vec2(0.06f), 0.35f).SetUnscaled();
    });
}

/// Gives the row's halo, which is hidden.
Image& AddMissionRow(GameObject& list, std::string name) {
    GameObject& row = AddBox(list, std::move(name), {.size = kRowSize});
    // Added before the card, so that it lies behind it; being 18 larger, it shows as a rim of 9 on
    // each side.
    Image& halo = AddImage(row, "Halo", {.size = kRowSize + Vec2(18)}, Kit::kGold, 32);
    halo.GetObject().SetActive(false);

    GameObject& card = Kit::AddRow(row, "Card", {.size = kRowSize});
    auto& item = row.Add<MissionItemCanvas>();
    AddKindIcons(card, item);
    AddProgress(card, item);
    AddReward(card, item);
    return halo;
}

GameObject& AddAllDoneNotice(GameObject& panel) {
    GameObject& notice = AddStretched(panel, "AllDone");
    Kit::AddRays(notice, {0, 50}, 460);
    Kit::AddIcon(notice, "Missions", {0, 50}, 240, Kit::Icon("missions"));
    Kit::AddIcon(notice, "Check", {70, -20}, 140, Kit::Icon("check"));
    AddLabel(notice, "Text", {.position = {0, -230}, .size = {540, 70}}, "All missions done!", Kit::Body(44));
    return notice;
}

}  // namespace

void AddMissionsWindow(UISystem& ui) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(ui.GetObject(), "MissionsCanvas", Kit::Layer::Missions, "Missions", {670, 744});
    auto& window = canvas.Add<MissionsCanvas>();
    ui.MissionCanvas = canvas.Get<Canvas>();

    // The 98 at the top keeps clear of the title. Of the panel's 744 that leaves 646: three rows
    // with their gaps take 588, but four would take 790, and the list does not scroll.
    GameObject& list = AddStretched(panel, "Rows", {.top = 98});
    window.MissionsGroup =
        list.Add<VerticalLayoutGroup>(LayoutOptions{.spacing = kRowGap, .alignment = Anchor::kTop});
    // The first row is made outside the loop because its halo alone is kept. The other halos are
    // dropped here and stay hidden.
    window.FirstMissionBGImage = AddMissionRow(list, "Mission1");
    for (std::size_t slot = 2; slot <= MissionsSystem::kSlots; ++slot) {
        AddMissionRow(list, "Mission" + std::to_string(slot));
    }
    window.AllDoneNotice = AddAllDoneNotice(panel);
    window.CloseBtn = Kit::AddCloseButton(panel, window).object;
}
