/*
 * Plays a snake's release as one timed sequence, started by the first trigger contact: warning,
 * crawling sound, then segments one by one. Each segment then moves on its own and reports back to
 * the nest, and the last one ends the sound.
 */
#include "gameplay/enemies/snake_enemy.h"

#include <stdexcept>
#include <utility>

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/enemies/snake_node.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

void SnakeEnemy::SetTriggerPosition(Vec2 pos) {
    Trigger->GetObject().SetPosition(pos);
}

void SnakeEnemy::PlayerTrigger() {
    // The flag is set and tested in one step, so further contacts cannot release a second snake.
    if (std::exchange(triggered_, true)) return;
    AudioSystem::Play("snake-warning");

    const Sequence release(*this);
    // `ShowWarning()` runs while the callback is being built, so the effect appears at once; the
    // callback itself stops it after the interval.
    release.AppendInterval(WarningDuration).AppendCallback([this, warning = ShowWarning()] {
        if (warning) warning->Get<ParticleSystem>().Stop();
        AudioSystem::Play("snake-loop");
        isSounding_ = true;
    });
    for (int index = 0; index < NumOfNodes; ++index) {
        // The time to cross one world unit. With a warning of 1 second and a speed of 2, the
        // segments leave at 1, 1.5 and 2 seconds.
        release.AppendCallback([this, index] { ReleaseNode(index); }).AppendInterval(1 / Speed);
    }
}

Ref<GameObject> SnakeEnemy::ShowWarning() {
    if (!WarningEffect) return nullptr;
    GameObject& nest = GetObject();
    return WarningEffect.Instantiate({.parent = &nest,
                                      .position = nest.Position() + 0.5f * Vec2(dir),
                                      .rotation = DegreesFromUp(dir) - nest.Rotation()});
}

void SnakeEnemy::ReleaseNode(int index) {
    GameObject& nest = GetObject();
    if (nest.IsDoomed()) return;
    if (Sprites.empty()) throw std::logic_error("A snake needs at least one sprite");

    SnakeNode& node =
        SnakeNodePrefab.Instantiate({.parent = &nest, .position = nest.Position(), .rotation = 0});
    node.Parent = this;
    node.MoveSpeed = Speed;
    // The looks repeat: with three sprites, segment 4 takes sprite 1. The data must be set before
    // the move starts.
    node.SetData(Sprites[index % Sprites.size()], SkipWalls);
    node.isLast = index == NumOfNodes - 1;
    node.StartMove(dir);
}

void SnakeEnemy::ShowWallEffect() {
    GameObject& nest = GetObject();
    if (WallEffect) WallEffect.Instantiate({.parent = &nest, .position = nest.Position(), .rotation = 0});
}

void SnakeEnemy::StopCrawlSound() {
    // Both the last segment and the nest's destruction call this, and only the first call after
    // the sound began stops it.
    if (std::exchange(isSounding_, false)) AudioSystem::Stop("snake-loop");
}

void SnakeEnemy::OnDestroy() {
    StopCrawlSound();
}
