/*
 * Keeps the map's buttons, avatar and scroll height in step with the game's levels. SyncButtons
 * collects the buttons when the number of levels changes, MarkCurrentLevel picks the current one
 * and stands the avatar on it, and the scroll methods bring it into view, at once or by a glide.
 * AnimateToLevel instead walks the avatar from the button marked before, so it relies on
 * currLevelBtn_ still being the old one after the game has switched levels.
 */
#include "screens/map/level_map_canvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/tween/tweens.h"
#include "gameplay/game.h"
#include "screens/ui_system.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr float kGlideSec = 0.3f;
/// Room around the avatar's and the button's boxes for the bobbing and the stars, in canvas units.
constexpr float kSightMargin = 24;

Rect WorldRectOf(const GameObject& object) {
    const RectTransform& rect = object.Get<RectTransform>();
    // Sorting two opposite corners by component keeps min below max even when the object is
    // mirrored.
    const Vec2 one = rect.WorldPoint({0, 0});
    const Vec2 other = rect.WorldPoint({1, 1});
    return {glm::min(one, other), glm::max(one, other)};
}

}  // namespace

void LevelMapCanvas::OnEnable() {
    VWindow::OnEnable();
    SyncButtons();
    Refresh();
}

void LevelMapCanvas::Update() {
    // During a walk the count is not even compared, so a change waits and is picked up on the
    // first frame after it.
    if (!walk_.IsActive() && SyncButtons()) Refresh();
}

bool LevelMapCanvas::SyncButtons() {
    const int numLevels = Game::Instance().NumLevels();
    // Stores the new count and compares the old one. The initial -1 matches no real count, so the
    // first call lays the map out.
    if (std::exchange(laidOutLevels_, numLevels) == numLevels) return false;
    if (LayOut) LayOut(numLevels);

    // From the window down: the tutorial lifts a button out of the content.
    const auto buttons = GetObject().FindAllInChildren<LevelMapLevelButton>();
    levelButtons_.assign(buttons.begin(), buttons.end());
    if (!avatar_ && !buttons.empty()) {
        // Made once, beside the buttons, and kept through later layouts.
        avatar_ = avatarPrefab.Instantiate({.parent = buttons.front()->GetObject().Parent()});
    }
    if (avatar_) {
        // A new layout may have added buttons after the avatar, and later siblings are drawn on
        // top.
        avatar_->GetObject().SetAsLastSibling();
        avatar_->GetObject().SetActive(!buttons.empty());
    }
    return true;
}

void LevelMapCanvas::Refresh() {
    // A running glide or the scroll's own momentum would go on moving the content away from the
    // height set below.
    glide_.Kill();
    scrollRect->StopMovement();
    MarkCurrentLevel();
    scrollView->localPosition.y = ScrollForCurrentButton();
}

void LevelMapCanvas::LayOutAhead() {
    // A map on show is left alone, since this would jump its scroll under the player.
    if (GetObject().ActiveInHierarchy()) return;
    SyncButtons();
    Refresh();
}

void LevelMapCanvas::GlideToCurrentLevel() {
    glide_.Kill();
    scrollRect->StopMovement();
    MarkCurrentLevel();
    glide_ = Tweens::LocalMoveY(*scrollView, ScrollForCurrentButton(), kGlideSec);
}

void LevelMapCanvas::MarkCurrentLevel() {
    for (const Ref<LevelMapLevelButton>& button : levelButtons_) button->Refresh();
    currLevelBtn_ = FindLevelButton(std::max(Game::Instance().PrettyLevelNum(), 1));
    // Without buttons there may be no avatar yet, so this must come before avatar_ is used.
    if (levelButtons_.empty()) return;
    // With 10 buttons and the current level at 11, the avatar waits on the tenth.
    if (!currLevelBtn_) currLevelBtn_ = levelButtons_.back();
    avatar_->GetObject().localPosition = GetAvatarPosition(*currLevelBtn_);
    avatar_->floating = true;
}

float LevelMapCanvas::ScrollForCurrentButton() const {
    return currLevelBtn_ ? ScrollFor(*currLevelBtn_) : scrollView->localPosition.y;
}

float LevelMapCanvas::ScrollFor(const LevelMapLevelButton& btn) const {
    const float y = scrollView->localPosition.y;
    const Affine toView = scrollRect->GetObject().LocalToWorld().Inverse();
    // Content and button move together, so the depth does not depend on the present scroll. At a
    // threshold of 500, a button 1200 deep asks for a height of 700.
    const float depth = toView.Vector(scrollView->Position() - btn.GetObject().Position()).y;
    const bool scroll = depth < y + AutoScrollThresh || depth > y + AutoScrollThresh - AutoScrollHeight;
    return scroll ? depth - AutoScrollThresh : y;
}

bool LevelMapCanvas::InSight(const LevelMapLevelButton& btn, float scroll) const {
    const Affine toView = scrollRect->GetObject().LocalToWorld().Inverse();
    const Rect view = RectTransform::LocalRectOf(scrollRect->GetObject());
    // Raising the content by this much raises the button and the avatar alike, so it is added to
    // both heights.
    const float lift = scroll - scrollView->localPosition.y;
    const GameObject& avatar = avatar_->GetObject();
    // The avatar has not walked yet, so its box is shifted by the way still ahead of it.
    const Vec2 walk = avatar.Parent()->LocalToWorld().Vector(GetAvatarPosition(btn) - avatar.localPosition);
    const float bottom = toView.Point(WorldRectOf(btn.GetObject()).min).y + lift;
    const float top = toView.Point(WorldRectOf(avatar).max + walk).y + lift;
    // With 100 units covered at the bottom, the button's lower edge must be at least 124 above the
    // view's.
    return bottom - kSightMargin >= view.min.y + CoveredAtBottom &&
           top + kSightMargin <= view.max.y - CoveredAtTop;
}

LevelMapLevelButton* LevelMapCanvas::FindLevelButton(int levelNum) const {
    const auto found =
        std::ranges::find(levelButtons_, levelNum, [](const auto& button) { return button->numLevel; });
    return found == levelButtons_.end() ? nullptr : found->Get();
}

LevelMapLevelButton& LevelMapCanvas::GetLevelButton(int levelNum) const {
    if (LevelMapLevelButton* button = FindLevelButton(levelNum)) return *button;
    throw std::out_of_range(fmt::format("button for level {} not found", levelNum));
}

Vec2 LevelMapCanvas::GetAvatarPosition(const LevelMapLevelButton& btn) const {
    // Through the world, which also holds for a button that the tutorial has lifted.
    const GameObject& avatar = avatar_->GetObject();
    // Vector drops the translation, as this is a difference of two points. Added to the avatar's
    // own position, it gives the same goal wherever the avatar stands now.
    const Vec2 way =
        avatar.Parent()->LocalToWorld().Inverse().Vector(btn.GetObject().Position() - avatar.Position());
    return avatar.localPosition + way + Vec2{0, AvatarOffset};
}

Task<> LevelMapCanvas::AnimateToLevel(int targetLevelNum) {
    const Ref<LevelMapLevelButton> target = GetLevelButton(targetLevelNum);
    GameObject& avatar = avatar_->GetObject();
    // Bobbing has shifted the avatar a little, so the walk starts from its exact place on the
    // button.
    avatar.localPosition = GetAvatarPosition(*currLevelBtn_);
    // LevelAvatar::Update adds to the position every frame and would disturb the walk.
    avatar_->floating = false;

    const Tween steps = Tweens::LocalMove(avatar, GetAvatarPosition(*target), AvatarAnimDurartion);
    // The buttons change their looks only on arrival, although the game has already switched to
    // the target level.
    walk_ = Sequence(*this).Append(steps.SetEase(AvatarAnimEase)).AppendCallback([this, target] {
        currLevelBtn_->Refresh();
        target->Refresh();
        currLevelBtn_ = target;
        avatar_->floating = true;
    });
    // The map stands still during the walk, and follows only when the avatar would end out of sight.
    const float scroll = scrollView->localPosition.y;
    if (!InSight(*target, scroll)) {
        // Appended to the walk, so it starts after the arrival, and Update holds back layout
        // changes until it ends too.
        walk_.Append(Tweens::LocalMoveY(*scrollView, ScrollFor(*target), kGlideSec).SetEase(Ease::OutQuad));
    }
    co_await TweenExtensions::GetAwaiter(walk_);
}

Task<> LevelMapCanvas::PlayButtonTutorial() {
    if (!currLevelBtn_) co_return;
    UISystem& ui = UISystem::Instance();
    GameObject& button = currLevelBtn_->GetObject();

    // The lobby's own Play button starts the level too, and must not leave the hand behind.
    const CompletionSource<> done;
    ui.WaitForClick(button.Get<Button>()).WhenDone([done] { done.SetResult(); });
    WaitForClose(false).WhenDone([done] { done.SetResult(); });
    // The avatar stands on the button, and the glow behind it must not wash him out.
    co_await ui.TutorialAction(GetObject(), button, done.GetTask(), {.companion = avatar_->GetObject()});
}
