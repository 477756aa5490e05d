/*
 * Builds the window that offers a chest and the window that hands over the prize, and stores both
 * canvases in the UISystem. Each builder creates the objects, adds the window component and gives
 * it the labels and buttons it works with. Clicks go back to methods of those components, so
 * nothing here decides what a chest costs or holds.
 */
#include "content/windows/chest.h"

#include "content/kit/flourishes.h"
#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "engine/tween/tweens.h"
#include "screens/ui_system.h"
#include "screens/windows/claim_reward_canvas.h"
#include "screens/windows/open_chest_canvas.h"

namespace {

/// Crouches, hops and rattles now and then, as if something wanted out.
void KeepRattling(GameObject& chest) {
    // The resting height is read once, here, so the chest must already be in its place. Each hop
    // then ends at that same height, and the endless loop can't drift.
    const float rest = chest.localPosition.y;
    Sequence(chest)
        .AppendInterval(0.9f)
        .Append(Tweens::Scale(chest, {1.1f, 0.88f}, 0.14f))
        .Append(Tweens::Scale(chest, {0.96f, 1.06f}, 0.16f))
        .Join(Tweens::LocalMoveY(chest, rest + 30, 0.16f))
        .Append(Tweens::LocalMoveY(chest, rest, 0.14f).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(chest, 1, 0.2f).SetEase(Ease::OutBack))
        .Join(Tweens::PunchRotation(chest, 6, 0.5f))
        .SetLoops(Tween::kForever);
}

void AddTreasureChest(GameObject& panel, OpenChestCanvas& window) {
    constexpr Vec2 kCentre{0, 105};
    constexpr float kSize = 290;
    Kit::AddRays(panel, kCentre, 470);
    // The chest's lower edge: 105 - 290 / 2 = -40. With its pivot there the chest squashes and
    // stretches from the ground up instead of about its middle.
    const Vec2 foot = kCentre - Vec2{0, kSize / 2};
    AddImage(panel, "Shadow", {.position = foot + Vec2{0, 24}, .size = {300, 52}}, Kit::kText.WithAlpha(0.3f),
             26)
        .softness = 14;
    GameObject& chest =
        AddImage(panel, "Chest", {.position = foot, .size = Vec2(kSize), .pivot = Anchor::kBottom},
                 Kit::Icon("chest"))
            .GetObject();
    KeepRattling(chest);
    Kit::AddSparkles(panel, kCentre, 360);

    // Only the button, which names the price, may spend anything.
    Kit::OnClick(Kit::MakeClickable(chest), window, [](OpenChestCanvas& shown) {
        // OpenButton is read at the time of the click, since AddOpenChest sets it only after this
        // handler is made. A click on the chest counts only if the offer allows free use and is in
        // TextOnly mode.
        const MetaButton& offer = *shown.OpenButton;
        if (offer.AllowFree && offer.ClickedMode == MetaButtonMode::TextOnly) shown.ClickOpen().Forget();
    });
}

Canvas& AddOpenChest(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "OpenChestCanvas", Kit::Layer::Chest, "Treasure", {620, 840});
    auto& window = canvas.Add<OpenChestCanvas>();
    Kit::AddCoinBalance(canvas);
    AddTreasureChest(panel, window);

    GameObject& info = Kit::AddRow(panel, "Info", {.position = {0, -178}, .size = {530, 84}});
    window.InfoText = AddLabel(info, "Text", {.position = {0, -2}, .size = {490, 50}}, "", Kit::Body());
    const auto open = Kit::AddMetaButton(panel, "OpenBtn", {.position = {0, -305}, .size = {380, 116}},
                                         {.text = "Open", .allowAd = true, .allowCoins = true});
    open.OnClick(window, &OpenChestCanvas::ClickOpen);
    window.OpenButton = open.meta;
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

Canvas& AddClaimReward(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddStage(root, "ClaimRewardCanvas", Kit::Layer::Claim, "You won!", {640, 900});
    auto& window = canvas.Add<ClaimRewardCanvas>();
    // The tutorial dims all but its target, so the prize is part of that.
    GameObject& prize = AddStretched(panel, "Prize");
    // ClaimBtn is the whole prize group, not just the button of that name inside it. The title's
    // parent moves into the group too, while DoubleBtn stays outside on the panel.
    window.ClaimBtn = prize;
    title.GetObject().Parent()->SetParent(&prize);
    // Picture and amount start out empty; the window keeps references to both.
    window.Image = Kit::AddShowpiece(prize, {0, 115}, 290, {}, Kit::kStageGlow);
    window.AmountText =
        AddLabel(prize, "Amount", {.position = {0, -85}, .size = {500, 130}}, "", Kit::Heading(104));
    Kit::AddButton(prize, "ClaimBtn", {.position = {0, -222}, .size = {400, 112}}, {.text = "Claim"})
        .OnClick(window, &ClaimRewardCanvas::ClickClaim);
    // Over the won window it stands just where that window's main button does, so that no edge of that one
    // shows round it through the shade.
    window.DoubleBtn =
        Kit::AddVideoButton(panel, "DoubleBtn", {.position = {0, -354}, .size = {400, 112}}, "Double it")
            .OnClick(window, &ClaimRewardCanvas::ClickDoubleReward)
            .object;
    Kit::AddConfetti(prize, {0, 115});
    return canvas.Get<Canvas>();
}

}  // namespace

void AddChest(UISystem& ui) {
    ui.OpenChestCanvas = AddOpenChest(ui.GetObject());
    ui.ClaimRewardCanvas = AddClaimReward(ui.GetObject());
}
