/*
 * Spins the wheel and hands over the prize. Awake fills the slices once; each opening starts Spin,
 * which sets a starting angle, waits for the window and runs the turn, and SpinOver follows when
 * the turn completes. No prize is drawn beforehand: GetCurrentRewardIndex reads it from the angle
 * at which the wheel stops, so the tutorial steers the prize by steering that angle.
 */
#include "screens/windows/spin_wheel_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "services/audio/audio_system.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr float kFullTurn = 360;
// Just inside slice 1 of eight.
constexpr float kTutorialStopDegrees = -31;
constexpr float kMarkedScale = 1.3f;

GameObject& IconOf(const GameObject& slice) {
    return *slice.Children().at(0);
}

GameObject& AmountOf(const GameObject& slice) {
    return *slice.Children().at(1);
}

}  // namespace

Task<> SpinWheelCanvas::Spin() {
    co_await EndWith(Showing());
    spinning = true;
    const bool rigged = Game::Instance().TutorialActive.Value();
    // A stop at -31 reads as slice 1, which spans 22.5 to 67.5 degrees with eight slices, so a
    // random range above 8.5 could slip into slice 0.
    const float offset =
        rigged ? kTutorialStopDegrees + Random::Range(-TutorialRandRange, TutorialRandRange) : 0;
    const float start = Random::Range(0.0f, kFullTurn);
    RotateRoot->localRotation = offset + start;
    // The rigged spin takes back the random start: from 90 it turns a quarter less, so with a
    // whole SpinNumRotations it stops at the offset.
    const float turns = SpinNumRotations + (rigged ? -start / kFullTurn : Random::Value());

    co_await WaitForOpened();
    const Tween turn = Tweens::Rotate(*RotateRoot, turns * kFullTurn, SpinDuration, Turn::Full);
    Sequence(Showing())
        .AppendInterval(StartDelay)
        .AppendCallback([] { AudioSystem::Play("ui-wheel-start"); })
        .Append(turn.SetRelative().SetEase(Ease::Linear))
        .SetEase(SpinEase)
        .OnComplete([this] { SpinOver().Forget(); });
}

Task<> SpinWheelCanvas::SpinOver() {
    spinning = false;
    AudioSystem::Play("ui-wheel-reward");
    co_await MarkCurrentSliceAsync();
    const SpinItem prize = Items.at(static_cast<std::size_t>(GetCurrentRewardIndex()));
    co_await AnimateAndDisableWindow();
    co_await UISystem::Instance().ShowClainReward(prize);
    // Set only after the prize screen is done, so whoever awaits the close goes on then, though
    // the window was hidden earlier.
    state = VWindowState::Closed;
    ReleaseCloseAwaitable(true);
}

int SpinWheelCanvas::GetCurrentRewardIndex() const {
    const float sliceWidth = kFullTurn / static_cast<float>(NSLices);
    const float turned = std::fmod(-RotateRoot->localRotation, kFullTurn);
    // Half a slice is added because slice 0 is centred on angle 0. With eight slices, a rotation
    // of 90 gives -90, then floor(-1.5) = -2, and adding 8 makes it slice 6.
    const int index = static_cast<int>(std::floor((turned + sliceWidth / 2) / sliceWidth));
    return (index + NSLices) % NSLices;
}

Task<> SpinWheelCanvas::MarkCurrentSliceAsync() {
    const Tweens::Wobble wobble{.vibrato = PunchVibrato, .elasticity = PunchElasticity};
    return TweenExtensions::GetAwaiter(
        Tweens::PunchScale(CurrentIcon(), Vec2(PunchScale), PunchDuration, wobble));
}

void SpinWheelCanvas::MarkCurrentSlice() {
    Vec2& scale = CurrentIcon().localScale;
    scale = Vec2(scale.x == 1 ? kMarkedScale : 1);
}

void SpinWheelCanvas::Awake() {
    VWindow::Awake();
    PopulateItems();
}

void SpinWheelCanvas::OnEnable() {
    VWindow::OnEnable();
    GameManager::Instance().ChestOpen();
    Spin().Forget();
}

void SpinWheelCanvas::PopulateItems() {
    const std::vector<GameObject*> slices = RotateRoot->Children();
    for (std::size_t i = 0; i < std::min(slices.size(), Items.size()); ++i) {
        SpinItem& item = Items[i];
        const bool coins = item.Type == RewardType::Coins;
        GameObject& icon = IconOf(*slices[i]);
        icon.Get<Image>().sprite = UIUtils::Instance().GetRewardSprite(item.Type);
        icon.Get<RectTransform>().SetSize(Vec2(static_cast<float>(coins ? NormalSize : LargeSize)));

        GameObject& amount = AmountOf(*slices[i]);
        amount.SetActive(coins);
        if (!coins) continue;
        // Overwrites the configured amount, so this must run once per window; a second pass would
        // convert it again. SpinOver hands over this same figure.
        item.Amount = ThemeUtils::GetEconomyCoinsAmount(item.Amount);
        amount.Get<Label>().text = std::to_string(item.Amount);
    }
}

GameObject& SpinWheelCanvas::CurrentIcon() const {
    return IconOf(*RotateRoot->Children().at(static_cast<std::size_t>(GetCurrentRewardIndex())));
}
