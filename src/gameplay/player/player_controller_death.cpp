// The player's death and its shield.

#include "engine/core/time.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/theme_so.h"
#include "screens/meta/game_powerups_system.h"
#include "services/audio/audio_system.h"

// The result is false only when the hit was survived, through the shield or the time of grace
// after it. A player already dead or hidden gives true, so DieOrBounce does not bounce it.
bool PlayerController::PlayerDie(bool hidePlayer, std::optional<Vec2> deathPos) {
    if (!isAlive_ || !IsPlayerVisible()) return true;
    if (shieldActive_) {
        DeactivateShield(true);
        SetAnimState(CharState::Hit);
        return false;
    }
    if (shieldLastingStartTime_ && Time::Now() - *shieldLastingStartTime_ < ShieldLastingEffectSec) {
        return false;
    }

    // Cleared before the stop and the unpairing, so that a further call arriving during them
    // returns at the top and the game is told of one death.
    isAlive_ = false;
    UnitStopMovement();
    ExitPairedMode();
    ClearCurrentCell();
    if (hidePlayer) {
        SetAnimState(CharState::Dying);
        SpawnEffect(theme().PlayerDieEffect);
        HidePlayer();
    } else if (deathPos) {
        SetPos(*deathPos, false);
    }
    Game::Instance().PlayerDie(GetPos()).Forget();
    return true;
}

bool PlayerController::DieOrBounce(bool hidePlayer, std::optional<Vec2> deathPos) {
    if (PlayerDie(hidePlayer, deathPos)) return false;
    BounceBack();
    return true;
}

void PlayerController::BounceBack() {
    // Read before the stop. After a move by (1, 0) the way back is (-1, 0); if a deadly tile lies
    // there, no move back is made.
    const Cell back = -lastMoveDir();
    // A turn taken at this stop would come in place of the bounce.
    ClearBufferedMoves();
    UnitStopMovement();
    if (!TilesManager::IsDeath(WallsMap().GetTile(currCell() + back))) Move(back, true);
}

void PlayerController::ActivateShield() {
    if (shieldActive_) return;
    AudioSystem::Play("shield-on");
    shieldActive_ = true;
    ShieldVFX->SetActive(true);
}

void PlayerController::DeactivateShield(bool playerHit) {
    if (!shieldActive_) return;
    AudioSystem::Play(playerHit ? "shield-hit" : "shield-off");
    // Only a hit starts the time of grace that PlayerDie checks; a shield that is merely switched
    // off starts none.
    if (playerHit) shieldLastingStartTime_ = Time::Now();
    shieldActive_ = false;
    ShieldVFX->SetActive(false);
    GamePowerupsSystem::Instance().DeactivatePowerup(PowerupType::Shield);
}
