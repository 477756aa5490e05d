#include "gameplay/enemies/drop_bomb.h"

#include "engine/physics/rigidbody_2d.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"

namespace {

constexpr float kFallSec = 10;

}  // namespace

void DropBomb::Drop() {
    GameObject& bomb = GetObject();
    // In the frame in which its level closes, the root may be the next level's.
    if (bomb.IsDoomed()) return;

    Game& game = Game::Instance();
    bomb.SetActive(true);
    bomb.SetParent(game.currLevelRootGO.Get());
    rb->simulated = true;
    bomb.DestroyAfter(kFallSec);
    game.EnemyFreezeModeChanged.Subscribe(*this, [this](bool frozen) {
        if (frozen) GetObject().Destroy();
    });
}

void DropBomb::OnPlayerContact() {
    PlayerController::instance().PlayerDie();
    GetObject().Destroy();
}
