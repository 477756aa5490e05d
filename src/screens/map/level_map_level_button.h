#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"

class Image;
class Label;

/// One level's button on the map.
class LevelMapLevelButton final : public Component {
public:
    /// Counted from 1.
    int numLevel = 1;
    Sprite currentButtonSprite;
    Sprite playedButtonSprite;
    Sprite lockedButtonSprite;
    Sprite yellowStarSprite;
    Sprite greyStarSprite;
    Ref<Image> buttonImage;
    /// The number as the current level shows it, and as any other unlocked one does.
    Ref<Label> numLevelTextBlue;
    Ref<Label> numLevelTextPink;
    /// Each carries an image.
    Ref<GameObject> star1;
    Ref<GameObject> star2;
    Ref<GameObject> star3;
    /// The glow behind the current level.
    Ref<GameObject> shineAnimation;

    void Refresh();
    /// Selects and starts the level, unless it is locked.
    void OnButtonPressed();

    void OnEnable() override { Refresh(); }
};
