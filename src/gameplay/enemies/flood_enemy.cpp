#include "gameplay/enemies/flood_enemy.h"

#include "engine/core/time.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"

namespace {

/// World units from the surface up to a revived player.
constexpr float kMinReviveGap = 1;

}  // namespace

void FloodEnemy::Awake() {
    Game::Instance().OnRevive.Subscribe(*this, [this] { RetreatFromRevivedPlayer(); });
}

void FloodEnemy::OnEnable() {
    if (HideInTransition) HideInTransition->SetActive(true);
}

void FloodEnemy::PrepForTransition() {
    if (HideInTransition) HideInTransition->SetActive(false);
}

void FloodEnemy::Update() {
    if (Game::Instance().EnemiesActiveWithLevelStartDelay() && PlayerController::instance().IsAlive()) {
        Raise(Speed * Time::Delta());
    }
}

void FloodEnemy::OnPlayerContact() {
    if (PlayerController::instance().DieOrBounce()) MoveFloodBack();
}

void FloodEnemy::MoveFloodBack() {
    Raise(-ReviveRetreat);
}

void FloodEnemy::RetreatFromRevivedPlayer() {
    MoveFloodBack();
    // After a long dash upwards the revive point can still lie under the surface.
    const float gap = PlayerController::instance().GetPos().y - GetObject().Position().y;
    if (gap < kMinReviveGap) Raise(gap - kMinReviveGap);
}

void FloodEnemy::Raise(float height) {
    GetObject().SetPosition(GetObject().Position() + Vec2{0, height});
}
