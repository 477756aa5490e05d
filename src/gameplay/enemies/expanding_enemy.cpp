/*
 * Opens and closes the enemy in repeated pulses, sending its bees out to the surrounding cells and
 * back. `Update` builds a new pulse whenever none is playing, so the random bee positions differ
 * from cycle to cycle, and it turns the bees every frame while enemies are active.
 */
#include "gameplay/enemies/expanding_enemy.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

namespace {

constexpr int kNeighbourCells = 8;

}  // namespace

void ExpandingEnemy::Start() {
    // The prefab is optional; without it the list stays empty and the body pulses alone.
    if (BeePrefab) CreateBees();
    Game::Instance().EnemyFreezeModeChanged.Subscribe(
        *this, [this](bool frozen) { frozen ? Freeze() : Unfreeze(); });
}

void ExpandingEnemy::CreateBees() {
    // One bee is needed for each surrounding cell; further ones are allowed.
    if (NBees < kNeighbourCells) throw std::logic_error("An expanding enemy needs at least eight bees");
    for (int i = 0; i < NBees; ++i) {
        GameObject& bee = BeePrefab.Instantiate({.parent = &GetObject()});
        bee.localPosition = GetBeeStartPos();
        bees_.emplace_back(bee);
        SetBeeDir(bee, Random::Value() > 0.5f ? Direction::kRight : Direction::kLeft);
    }
}

void ExpandingEnemy::Update() {
    if (!Game::Instance().EnemiesActiveWithLevelStartDelay()) return;
    if (!pulse_.IsPlaying()) SetupTweens();
    AimBees();
}

void ExpandingEnemy::SetupTweens() {
    pulse_ = Sequence(*this);
    // `Append` places a step after the previous one, while `Join` runs the bee moves alongside the
    // scaling.
    pulse_.AppendInterval(ContractedDuration)
        .AppendCallback([this] { Expanding(); })
        .Append(Tweens::Scale(*Root, ScaleFactor, AnimDuration));
    // Hands out cells in list order: the first bee goes to (-1, -1), the second to (-1, 0),
    // skipping the centre. Bees after the eighth stay near the origin. The end check also covers
    // an enemy without bees.
    auto bee = bees_.begin();
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1}) {
            if ((x == 0 && y == 0) || bee == bees_.end()) continue;
            pulse_.Join(Tweens::LocalMove(**bee++, GetBeeDestination(x, y), AnimDuration));
        }
    }

    pulse_.AppendInterval(ExpandedDuration)
        .AppendCallback([this] { Contracting(); })
        .Append(Tweens::Scale(*Root, 1, AnimDuration));
    // Includes the bees that stayed behind, which drift to a new random spot.
    for (const auto& each : bees_) pulse_.Join(Tweens::LocalMove(*each, GetBeeStartPos(), AnimDuration));
}

void ExpandingEnemy::Expanding() {
    AudioSystem::Play("enemy-expanding-open", {.pos = GetObject().Position()});
    TriggerAnimators("open");
}

void ExpandingEnemy::Contracting() {
    AudioSystem::Play("enemy-expanding-close", {.pos = GetObject().Position()});
    TriggerAnimators("close");
}

void ExpandingEnemy::TriggerAnimators(const char* trigger) {
    // Without a body animator the fire animators are not triggered either.
    if (!BodyAnimator) return;
    BodyAnimator->SetTrigger(trigger);
    for (const auto& animator : FireAnimators) animator->SetTrigger(trigger);
}

void ExpandingEnemy::Freeze() {
    // Ends the pulse instead of pausing it, so the next one starts from the beginning in `Update`.
    pulse_.Kill(Completion::Complete);
}

void ExpandingEnemy::PlayerHit() {
    PlayerController::instance().PlayerDie();
}

Vec2 ExpandingEnemy::GetBeeStartPos() const {
    return BeesOrigin->localPosition + Scatter();
}

Vec2 ExpandingEnemy::GetBeeDestination(int x, int y) const {
    // Relative to the enemy, as the bees are its children. With a `BeesRange` of 0.2, cell (-1, 1)
    // gives x from -1.2 to -0.8 and y from 0.8 to 1.2.
    return Vec2(x, y) + Scatter();
}

Vec2 ExpandingEnemy::Scatter() const {
    return {Random::Range(-BeesRange, BeesRange), Random::Range(-BeesRange, BeesRange)};
}

void ExpandingEnemy::AimBees() {
    const Vec2 player = PlayerController::instance().GetPos();
    // Measured from the enemy's centre, so all bees start or stop watching the player together.
    const bool isNear = glm::distance(player, GetObject().Position()) < BeesLookDistance;
    for (const auto& bee : bees_) {
        // Out of range, the sign of the bee's own scale serves as a level direction, which gives
        // no tilt.
        SetBeeDir(*bee, isNear ? player - bee->Position() : Vec2{bee->localScale.x, 0});
    }
}

void ExpandingEnemy::SetBeeDir(GameObject& bee, Vec2 dir) {
    const bool right = dir.x > 0;
    FaceSideways(bee, right);
    // Facing covers left and right, so the rotation is just the tilt from that side: (1, 1) is 45
    // degrees off right. Straight up or down counts as left.
    bee.SetRotation(DegreesFromUp(dir) - DegreesFromUp(right ? Direction::kRight : Direction::kLeft));
}
