#include "content/windows/chest.h"

#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/windows/prize_looks.h"
#include "engine/tween/tweens.h"
#include "screens/ui_system.h"
#include "screens/windows/claim_reward_canvas.h"
#include "screens/windows/open_chest_canvas.h"

namespace {

/// Crouches, hops and rattles now and then, as if something wanted out.
void KeepRattling(GameObject& chest) {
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
    const Vec2 foot = kCentre - Vec2{0, kSize / 2};
    AddImage(panel, "Shadow", {.position = foot + Vec2{0, 24}, .size = {300, 52}}, Kit::kText.WithAlpha(0.3f),
             26)
        .softness = 14;
    GameObject& chest =
        AddImage(panel, "Chest", {.position = foot, .size = Vec2(kSize), .pivot = Anchor::kBottom},
                 Kit::Icon("chest"))
            .GetObject();
    KeepRattling(chest);
    AddSparkles(panel, kCentre, 360);

    // Only the button, which names the price, may spend anything.
    Kit::MakeClickable(chest).onClick.Subscribe(window, [&window] {
        const MetaButton& offer = *window.OpenButton;
        if (offer.AllowFree && offer.ClickedMode == MetaButtonMode::TextOnly) window.ClickOpen().Forget();
    });
}

Canvas& AddOpenChest(GameObject& root) {
    const auto dialog = Kit::AddDialog(root, "OpenChestCanvas", Kit::Layer::Chest, "Treasure", {620, 840});
    OpenChestCanvas& window = dialog.canvas.Add<OpenChestCanvas>();
    AddCoinBalance(dialog.canvas);
    AddTreasureChest(dialog.panel, window);

    GameObject& info = Kit::AddRow(dialog.panel, "Info", {.position = {0, -178}, .size = {530, 84}});
    window.InfoText = AddLabel(info, "Text", {.position = {0, -2}, .size = {490, 50}}, "", Kit::Body());
    const auto open = Kit::AddMetaButton(dialog.panel, "OpenBtn", {.position = {0, -305}, .size = {380, 116}},
                                         {.text = "Open", .allowAd = true, .allowCoins = true});
    open.OnClick(window, &OpenChestCanvas::ClickOpen);
    window.OpenButton = open.meta;
    Kit::AddCloseButton(dialog.panel, window);
    return dialog.canvas.Get<Canvas>();
}

Canvas& AddClaimReward(GameObject& root) {
    const auto stage = Kit::AddStage(root, "ClaimRewardCanvas", Kit::Layer::Claim, "You won!", {640, 900});
    ClaimRewardCanvas& window = stage.canvas.Add<ClaimRewardCanvas>();
    // The tutorial dims all but its target, so the prize is part of that.
    GameObject& prize = AddStretched(stage.panel, "Prize");
    window.ClaimBtn = prize;
    stage.title.GetObject().Parent()->SetParent(&prize);
    window.Image = AddShowpiece(prize, {0, 115}, 290, {}, kStageGlow);
    window.AmountText =
        AddLabel(prize, "Amount", {.position = {0, -85}, .size = {500, 130}}, "", Kit::Heading(104));
    Kit::AddButton(prize, "ClaimBtn", {.position = {0, -240}, .size = {400, 112}}, {.text = "Claim"})
        .OnClick(window, &ClaimRewardCanvas::ClickClaim);
    window.DoubleBtn = Kit::AddVideoButton(stage.panel, "DoubleBtn",
                                           {.position = {0, -372}, .size = {400, 112}}, "Double it")
                           .OnClick(window, &ClaimRewardCanvas::ClickDoubleReward)
                           .object;
    AddConfetti(prize, {0, 115});
    return stage.canvas.Get<Canvas>();
}

}  // namespace

void AddChest(UISystem& ui) {
    ui.OpenChestCanvas = AddOpenChest(ui.GetObject());
    ui.ClaimRewardCanvas = AddClaimReward(ui.GetObject());
}
