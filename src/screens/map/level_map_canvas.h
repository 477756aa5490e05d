#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "screens/map/level_avatar.h"
#include "screens/map/level_map_level_button.h"
#include "ui/windows/v_window.h"

class ScrollView;

/// The scrolling map under the lobby: a button for each level, and the avatar on the current one.
class LevelMapCanvas final : public VWindow {
public:
    Ref<ScrollView> scrollRect;
    /// The scroll content, whose origin is its top edge.
    Ref<GameObject> scrollView;
    /// Makes the content hold the active buttons of that many levels, leaving those that stay where they are.
    /// Called whenever the number of levels has changed; unset, the map keeps the buttons that it has.
    std::function<void(int numLevels)> LayOut;
    TemplateOf<LevelAvatar> avatarPrefab;
    /// Canvas units above a button.
    float AvatarOffset = 0;
    /// Seconds.
    float AvatarAnimDurartion = 0.8f;
    Ease AvatarAnimEase = Ease::Linear;
    /// How far below the top of the view the current button is put, in canvas units.
    float AutoScrollThresh = 500;
    float AutoScrollHeight = 1000;
    /// Canvas units along the top and the bottom of the view that other windows cover. A walk that ends
    /// with the avatar or its button there glides the map until they are clear.
    float CoveredAtTop = 0;
    float CoveredAtBottom = 0;

    /// Marks the current level and scrolls to it at once.
    void Refresh();
    /// Lays the hidden map out and scrolls it, as its next showing will, so that its drawings can be
    /// rasterised ahead.
    void LayOutAhead();
    /// The same with a short glide.
    void GlideToCurrentLevel();
    /// Refreshes the buttons and puts the avatar on the current level's, or else on the last.
    void MarkCurrentLevel();

    bool HasLevelButton(int levelNum) const { return FindLevelButton(levelNum) != nullptr; }
    /// Throws `std::out_of_range` for a level without one.
    LevelMapLevelButton& GetLevelButton(int levelNum) const;
    Vec2 GetAvatarPosition(const LevelMapLevelButton& btn) const;
    /// Walks the avatar to that level's button.
    Task<> AnimateToLevel(int targetLevelNum);

    /// Points the hand at the current level's button until that is pressed or the map closes.
    Task<> PlayButtonTutorial();
    void StartTut() { PlayButtonTutorial().Forget(); }

    void OnEnable() override;
    void Update() override;

private:
    /// True when the buttons have changed.
    bool SyncButtons();
    LevelMapLevelButton* FindLevelButton(int levelNum) const;
    /// The content's height above its rest that shows the current button.
    float ScrollForCurrentButton() const;
    float ScrollFor(const LevelMapLevelButton& btn) const;
    /// Whether the avatar, standing on that button at the content's height `scroll`, is clear of what covers
    /// the view, and its button too.
    bool InSight(const LevelMapLevelButton& btn, float scroll) const;

    std::vector<Ref<LevelMapLevelButton>> levelButtons_;
    /// Empty only on a map without buttons.
    Ref<LevelMapLevelButton> currLevelBtn_;
    Ref<LevelAvatar> avatar_;
    int laidOutLevels_ = -1;
    Sequence walk_;
    Tween glide_;
};
