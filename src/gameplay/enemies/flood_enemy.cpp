#include "gameplay/enemies/flood_enemy.h"

#include "engine/core/time.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"

void FloodEnemy::Awake() {
    Game::Instance().OnRevive.Subscribe(*this, [this] { MoveFloodBack(); });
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

void FloodEnemy::Raise(float height) {
    GetObject().SetPosition(GetObject().Position() + Vec2{0, height});
}
