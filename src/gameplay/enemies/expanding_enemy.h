#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"
#include "gameplay/player/player_contact.h"

class Animator;

/// Sits on its cell and, again and again, swells over its eight neighbours amid a swarm of bees.
class ExpandingEnemy final : public Component {
public:
    /// Optional; the drawing faces right.
    ObjectTemplate BeePrefab;
    /// At least one for each neighbouring cell.
    int NBees = 8;
    /// Where the bees rest.
    Ref<GameObject> BeesOrigin;
    /// The scatter of a bee's position, in local units.
    float BeesRange = 1;
    /// The body that swells.
    Ref<GameObject> Root;
    float ScaleFactor = 2.7f;
    /// Seconds swollen, small, and changing between the two.
    float ExpandedDuration = 2;
    float ContractedDuration = 3;
    float AnimDuration = 0.2f;
    /// Optional; it and the `FireAnimators` get the triggers "open" and "close".
    Ref<Animator> BodyAnimator;
    std::vector<Ref<Animator>> FireAnimators;
    /// The bees watch a player who is nearer than this many world units.
    float BeesLookDistance = 5;

    void PlayerHit();
    /// Ends the pulse at once, leaving the enemy small.
    void Freeze();
    /// Has nothing to do: the next update starts a new pulse.
    void Unfreeze() {}

    void Start() override;
    void Update() override;

private:
    void CreateBees();
    void SetupTweens();
    void Expanding();
    void Contracting();
    void TriggerAnimators(const char* trigger);
    Vec2 GetBeeStartPos() const;
    Vec2 GetBeeDestination(int x, int y) const;
    Vec2 Scatter() const;
    void AimBees();
    static void SetBeeDir(GameObject& bee, Vec2 dir);

    std::vector<Ref<GameObject>> bees_;
    Sequence pulse_;
};

/// Sits beside the deadly collider of an expanding enemy.
class ExpandingTrigger final : public Component, public PlayerContact {
public:
    Ref<ExpandingEnemy> Parent;

private:
    void OnPlayerContact() override { Parent->PlayerHit(); }
};
