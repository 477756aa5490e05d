#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "gameplay/player/player_contact.h"

class SnakeNode;
class SnakeTrigger;

/// A nest that, once the player has crossed its trigger, lets out a chain of segments one cell apart.
class SnakeEnemy final : public Component {
public:
    TemplateOf<SnakeNode> SnakeNodePrefab;
    /// The segments' looks, used in turn; must not be empty.
    std::vector<Sprite> Sprites;
    int NumOfNodes = 0;
    /// World units per second.
    float Speed = 1;
    /// Seconds from the trigger to the first segment.
    float WarningDuration = 1;
    Ref<SnakeTrigger> Trigger;
    /// Optional particle effects.
    ObjectTemplate WarningEffect;
    ObjectTemplate WallEffect;
    Cell dir = Direction::kUp;
    /// The number of walls that the segments crawl through.
    int SkipWalls = 0;

    /// Releases the snake, once in a level.
    void PlayerTrigger();
    void SetTriggerPosition(Vec2 pos);
    void ShowWallEffect();
    void StopCrawlSound();

    void OnDestroy() override;

private:
    Ref<GameObject> ShowWarning();
    void ReleaseNode(int index);

    bool triggered_ = false;
    bool isSounding_ = false;
};

/// Releases its snake when the player touches it.
class SnakeTrigger final : public Component, public PlayerContact {
public:
    Ref<SnakeEnemy> Parent;

private:
    void OnPlayerContact() override { Parent->PlayerTrigger(); }
};
